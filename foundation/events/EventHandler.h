#pragma once

#include "engine/scene/Handle.h"
#include "foundation/events/EventParam.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <typeindex>

namespace Tarnex::EventBusSystem {

template <class T>
concept Enumeration = std::is_enum_v<T>;

// A method with its receiver, or a plain function, that takes an action and perhaps the event's parameter. Two made
// from the same receiver and method are equal. It does not own the receiver.
class EventHandler {
public:
    template <class Receiver, class Class, Enumeration T, class... Param>
    EventHandler(Receiver* receiver, void (Class::*method)(T, Param...))
        : EventHandler(std::function<void(T, Param...)>(std::bind_front(method, receiver))) {
        receiverAddress = reinterpret_cast<std::uintptr_t>(static_cast<Class*>(receiver));
        // Comparing the bits, not the typed pointers, makes a virtual method and its overrides one handler.
        code = std::bit_cast<decltype(code)>(method);
        if constexpr (std::derived_from<Receiver, Engine::Tracked>)
            lifetime.emplace(receiver);
    }

    template <Enumeration T, class... Param>
    EventHandler(void (*function)(T, Param...)) : EventHandler(std::function<void(T, Param...)>(function)) {
        code = {std::bit_cast<std::uintptr_t>(function)};
    }

    std::type_index ActionType() const { return actionType; }
    bool TakesParam() const { return takesParam; }
    // True once the receiver, if it is a component, has been destroyed.
    bool IsOrphaned() const { return lifetime && !*lifetime; }

    void operator()(int action, const EventParam& param) const { wrapper(action, param); }
    bool operator==(const EventHandler& other) const {
        return receiverAddress == other.receiverAddress && code == other.code;
    }

private:
    template <class T>
    explicit EventHandler(std::function<void(T)> onEvent)
        : actionType(typeid(T)), takesParam(false),
          wrapper([onEvent](int action, const EventParam&) { onEvent(static_cast<T>(action)); }) {}

    template <class T, class Param>
    explicit EventHandler(std::function<void(T, Param)> onEvent)
        : actionType(typeid(T)), takesParam(true),
          wrapper([onEvent](int action, const EventParam& param) { onEvent(static_cast<T>(action), param); }) {}

    std::type_index actionType;
    bool takesParam;
    std::function<void(int, const EventParam&)> wrapper;
    std::uintptr_t receiverAddress = 0;
    std::array<std::uintptr_t, 2> code{};
    std::optional<Engine::Handle<Engine::Tracked>> lifetime;
};

} // namespace Tarnex::EventBusSystem
