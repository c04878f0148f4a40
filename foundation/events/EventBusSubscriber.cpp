/*
 * Registers the two subscriber components with the engine and ties a handler to its subscriber
 * through one stored function.
 */
#include "foundation/events/EventBusSubscriber.h"

#include "engine/scene/Fields.h"

namespace Tarnex::EventBusSystem {

static const Engine::Registration<EventBusDisableSubscriber> disableRegistration;
static const Engine::Registration<EventBusDestroySubscriber> destroyRegistration;

void EventBusSubscriberBase::SetSubscribeCaller(std::string_view tag, EventHandler onEvent) {
    // The old handler must leave the bus first, since replacing the function loses the means to
    // unsubscribe it.
    SetSubscribed(false);
    subscribeCaller = [tag = std::string(tag), onEvent = std::move(onEvent)](bool subscribe) {
        if (subscribe)
            EventBus::Subscribe(tag, onEvent);
        else
            EventBus::Unsubscribe(tag, onEvent);
    };
    SetSubscribed(true);
}

} // namespace Tarnex::EventBusSystem
