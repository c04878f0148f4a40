#pragma once

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

#include <any>
#include <concepts>
#include <string>

namespace Tarnex::EventBusSystem {

// How the log shows an action or a parameter. An enumeration can give its names through a NameOf in its namespace.
template <class T>
std::string Describe(const T& value) {
    if constexpr (requires { NameOf(value); })
        return std::string(NameOf(value));
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<int>(value));
    else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>)
        return fmt::format("{}", value);
    else
        return std::string(Engine::FullTypeName<T>());
}

// The value that comes with an event, of any type, or none. Text of every kind arrives as std::string.
class EventParam {
public:
    EventParam() = default;
    EventParam(std::nullptr_t) {}

    template <class T, class Held = std::conditional_t<std::convertible_to<T, std::string_view>, std::string, T>>
    EventParam(T given)
        : value(Held(std::move(given))), typeName(Engine::FullTypeName<Held>()),
          describe([](const std::any& held) { return Describe(std::any_cast<const Held&>(held)); }) {}

    bool IsEmpty() const { return !value.has_value(); }

    template <class T>
    bool Is() const {
        return std::any_cast<T>(&value) != nullptr;
    }

    // Throws Error unless the value is exactly a T.
    template <class T>
    const T& As() const {
        const T* held = std::any_cast<T>(&value);
        if (!held)
            throw Engine::Error("The event's parameter is {}, not {}", typeName, Engine::FullTypeName<T>());
        return *held;
    }

    std::string ToString() const { return describe ? describe(value) : ""; }

private:
    std::any value;
    std::string_view typeName = "empty";
    std::string (*describe)(const std::any&) = nullptr;
};

} // namespace Tarnex::EventBusSystem
