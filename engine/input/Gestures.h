#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// For a component that follows touches in the world. `picked` is the object of the collider that the main camera saw
// under the touch when it began, or null; it stays the same until the finger lifts. The UI does not shield the world
// from gestures.
class GestureListener {
public:
    virtual void OnTouchStart(SceneObject* /*picked*/) {}
    // In every later frame of the touch, its last included.
    virtual void OnTouchHold(SceneObject* /*picked*/) {}
    virtual void OnDragStart(SceneObject* /*picked*/) {}
    // A dragged finger that lifts reports this before OnTouchUp.
    virtual void OnDragEnd(SceneObject* /*picked*/) {}
    virtual void OnTouchUp(SceneObject* /*picked*/) {}

protected:
    ~GestureListener() = default;
};

namespace Gestures {

// A listener unsubscribes before it is destroyed.
void Subscribe(GestureListener& listener);
void Unsubscribe(GestureListener& listener);

} // namespace Gestures
} // namespace Engine
