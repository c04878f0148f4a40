#pragma once

#include <string_view>

namespace Engine {

// The name of T with its namespaces. T may be incomplete.
template <class T>
constexpr std::string_view FullTypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

template <class T>
constexpr std::string_view TypeName() {
    const std::string_view name = FullTypeName<T>();
    return name.substr(name.rfind(':') + 1);
}

} // namespace Engine
