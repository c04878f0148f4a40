#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Tarnex {

// An enumerator as the source spells it, without its scope.
template <auto Value>
constexpr std::string_view EnumName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature = signature.substr(0, signature.find_first_of(";]", signature.find("Value = ")));
    return signature.substr(signature.find_last_of(": ") + 1);
}

// The names of the enumerators from 0 up to and including `Last`, by value.
template <auto Last>
constexpr auto EnumNames() {
    return []<std::size_t... Values>(std::index_sequence<Values...>) {
        return std::array{EnumName<static_cast<decltype(Last)>(Values)>()...};
    }
    (std::make_index_sequence<static_cast<std::size_t>(Last) + 1>());
}

} // namespace Tarnex
