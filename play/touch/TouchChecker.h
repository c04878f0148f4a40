#pragma once

#include "engine/input/Gestures.h"
#include "foundation/singleton/SingletonMB.h"
#include "play/touch/CallbackMap.h"

#include <deque>

// Follows one touch at a time in the world, and tells the object that it began on until the finger lifts. It also
// measures the finger's speed, which becomes the force of a fling. Positions are world points.
class TouchChecker final : public SingletonMB<TouchChecker>, private Engine::GestureListener {
public:
    using Target = Engine::SceneObject;
    using OnTouch = std::function<void(Engine::Vec3 position)>;
    using OnFling = std::function<void(Engine::Vec2 force)>;

    // An object that already has a callback for the event keeps it. "Down" comes in every frame of a touch but its
    // first, and the end of a drag comes before the touch goes up.
    void AddCallback_TouchStart(Target& object, OnTouch callback) { onTouchStart.Add(object, std::move(callback)); }
    void AddCallback_TouchDown(Target& object, OnTouch callback) { onTouchDown.Add(object, std::move(callback)); }
    void AddCallback_TouchUp(Target& object, OnTouch callback) { onTouchUp.Add(object, std::move(callback)); }
    void AddCallback_DragStart(Target& object, Action callback) { onDragStart.Add(object, std::move(callback)); }
    void AddCallback_DragEnd(Target& object, OnFling callback) { onDragEnd.Add(object, std::move(callback)); }

    void RemoveCallback_TouchStart(Target& object) { onTouchStart.Remove(object); }
    void RemoveCallback_TouchDown(Target& object) { onTouchDown.Remove(object); }
    void RemoveCallback_TouchUp(Target& object) { onTouchUp.Remove(object); }
    void RemoveCallback_DragStart(Target& object) { onDragStart.Remove(object); }
    void RemoveCallback_DragEnd(Target& object) { onDragEnd.Remove(object); }

    // While it is off, nothing begins or moves. A touch under way still ends when its finger lifts, without a fling.
    void SetActive(bool on) { turnOn = on; }
    bool IsTurnOff() const { return !turnOn; }

    static Engine::Vec3 GetTouchPos();
    // The finger's mean velocity over the last few frames, in world units a second; zero before the first of them.
    Engine::Vec2 GetDragForce() const;

private:
    static constexpr std::size_t SAMPLED_FRAMES = 5;

    void OnActivated() override { Engine::Gestures::Subscribe(*this); }
    void OnDeactivated() override { Engine::Gestures::Unsubscribe(*this); }
    void OnUpdate() override;

    void OnTouchStart(Target* picked) override;
    void OnTouchHold(Target* picked) override;
    void OnTouchUp(Target* picked) override;
    void OnDragStart(Target* picked) override;
    void OnDragEnd(Target* picked) override;

    CallbackMap<Target, Engine::Vec3> onTouchStart;
    CallbackMap<Target, Engine::Vec3> onTouchDown;
    CallbackMap<Target, Engine::Vec3> onTouchUp;
    CallbackMap<Target> onDragStart;
    CallbackMap<Target, Engine::Vec2> onDragEnd;
    std::deque<Engine::Vec2> dragForceQueue;
    Engine::Handle<Target> touchTarget;
    Engine::Handle<Target> dragTarget;
    Engine::Vec3 touchPosOld{0};
    bool turnOn = true;
};
