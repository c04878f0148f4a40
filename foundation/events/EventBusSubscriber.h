#pragma once

#include "foundation/events/EventBus.h"

namespace Tarnex::EventBusSystem {

// Ties one handler's subscription to the life of a scene object.
class EventBusSubscriberBase : public Engine::Component {
public:
    // Subscribes at once, and releases the handler bound before.
    void SetSubscribeCaller(std::string_view tag, EventHandler onEvent);

protected:
    void SetSubscribed(bool subscribed) { Engine::Call(subscribeCaller, subscribed); }

private:
    void OnDestroyed() override { SetSubscribed(false); }

    std::function<void(bool)> subscribeCaller;
};

// Subscribed while its object is active.
class EventBusDisableSubscriber final : public EventBusSubscriberBase {
private:
    void OnActivated() override { SetSubscribed(true); }
    void OnDeactivated() override { SetSubscribed(false); }
};

// Subscribed until its object is destroyed.
class EventBusDestroySubscriber final : public EventBusSubscriberBase {};

//     EventBusExtension::BindUntilDisable(*this, {this, &CoinLabel::OnGameEvent});
namespace EventBusExtension {

template <std::derived_from<EventBusSubscriberBase> Subscriber>
void GetOrAddComponent(Engine::Component& component, std::string_view tag, EventHandler onEvent) {
    component.Object().GetOrAdd<Subscriber>().SetSubscribeCaller(tag, std::move(onEvent));
}

inline void BindUntilDisable(Engine::Component& component, std::string_view tag, EventHandler onEvent) {
    GetOrAddComponent<EventBusDisableSubscriber>(component, tag, std::move(onEvent));
}
inline void BindUntilDisable(Engine::Component& component, EventHandler onEvent) {
    BindUntilDisable(component, EventBusInternal::DefaultTag, std::move(onEvent));
}

inline void BindUntilDestroy(Engine::Component& component, std::string_view tag, EventHandler onEvent) {
    GetOrAddComponent<EventBusDestroySubscriber>(component, tag, std::move(onEvent));
}
inline void BindUntilDestroy(Engine::Component& component, EventHandler onEvent) {
    BindUntilDestroy(component, EventBusInternal::DefaultTag, std::move(onEvent));
}

} // namespace EventBusExtension
} // namespace Tarnex::EventBusSystem
