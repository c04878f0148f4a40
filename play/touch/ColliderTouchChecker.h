#pragma once

#include "engine/input/BoxCollider.h"
#include "foundation/singleton/SingletonMB.h"
#include "play/touch/CallbackMap.h"

// Follows the finger from the first listening collider of the UI that it touches until it lifts. The profile's stickers
// are moved through it. Positions are screen pixels.
class ColliderTouchChecker final : public SingletonMB<ColliderTouchChecker> {
public:
    using Target = Engine::BoxCollider;
    using OnTouch = std::function<void(Engine::Vec2 position)>;

    // A collider that already has a callback for the event keeps it. "Down" comes in every frame after the start.
    void AddListener_TouchStart(Target& collider, OnTouch callback) { onTouchStart.Add(collider, std::move(callback)); }
    void AddListener_TouchDown(Target& collider, OnTouch callback) { onTouchDown.Add(collider, std::move(callback)); }
    void RemoveListener_TouchStart(Target& collider) { onTouchStart.Remove(collider); }
    void RemoveListener_TouchDown(Target& collider) { onTouchDown.Remove(collider); }

    static bool CheckTouch();
    static Engine::Vec2 GetTouchPos();

private:
    void OnUpdate() override;

    CallbackMap<Target, Engine::Vec2> onTouchStart;
    CallbackMap<Target, Engine::Vec2> onTouchDown;
    Engine::Handle<Target> touchTarget;
};
