#pragma once

#include "foundation/events/EventBusInternal.h"
#include "foundation/events/GameEventType.h"

namespace Tarnex::EventBusSystem {

// The game's one publish-and-subscribe channel, for the main thread. A handler gets every action of its enumeration
// and picks out its own:
//
//     void OnGameEvent_NoParam(GameEventType type);                     // gets every event
//     void OnGameEvent(GameEventType type, const EventParam& param);    // then this, if there is a parameter
//
//     EventBus::Subscribe(this, &CoinLabel::OnGameEvent);
//     EventBus::Dispatch(GameEventType::MoveReward, 3);
//
// Subscribing twice is subscribing once. Handlers may subscribe, unsubscribe and dispatch. A component's handlers end
// with it; any other receiver must unsubscribe before it goes. A handler's exception passes to the sender.
class EventBus {
public:
    template <class Receiver, class Method, class Class>
    static void Subscribe(Receiver* receiver, Method Class::*method) {
        Subscribe(EventHandler(receiver, method));
    }
    static void Subscribe(EventHandler handler) { Subscribe(EventBusInternal::DefaultTag, std::move(handler)); }
    static void Subscribe(std::string_view tag, EventHandler handler) {
        EventBusInternal::instance().Subscribe(tag, std::move(handler));
    }

    template <class Receiver, class Method, class Class>
    static void Unsubscribe(Receiver* receiver, Method Class::*method) {
        Unsubscribe(EventHandler(receiver, method));
    }
    static void Unsubscribe(const EventHandler& handler) { Unsubscribe(EventBusInternal::DefaultTag, handler); }
    // Objects unsubscribe while the scene is being torn down, which must not bring a new bus into it.
    static void Unsubscribe(std::string_view tag, const EventHandler& handler) {
        if (EventBusInternal::IsExistInstance())
            EventBusInternal::instance().Unsubscribe(tag, handler);
    }

    template <Enumeration T>
    static void Dispatch(T action, const EventParam& param = {}) {
        Dispatch(EventBusInternal::DefaultTag, action, param);
    }
    template <Enumeration T>
    static void Dispatch(std::string_view tag, T action, const EventParam& param) {
        EventBusInternal::instance().Dispatch(tag, action, param);
    }

    static void Clear() { EventBusInternal::instance().Clear(); }
};

} // namespace Tarnex::EventBusSystem

using Tarnex::EventBusSystem::EventBus;
using Tarnex::EventBusSystem::EventParam;
