#pragma once

#include "engine/input/PointerListener.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// The pointer as it stands in one frame.
struct PointerFrame {
    Vec2 position{0};
    Vec2 delta{0};
    float wheel = 0;
    bool isDown = false;
    bool wentDown = false;
    bool wentUp = false;
    // It has gone far enough from its press to count as a drag; in the frame that it first does, dragBegan as well.
    bool isDragging = false;
    bool dragBegan = false;
};

// Tells the pointer listeners and drag listeners of the scene what the pointer does to their colliders.
class PointerRouter {
public:
    void Route(const PointerFrame& pointer);

private:
    void Hover(SceneObject* object);
    void Press(const PointerEvent& event);
    void Release(const PointerEvent& event, bool mayClick);

    Handle<SceneObject> hovered;
    Handle<SceneObject> pressed;
    Handle<Component> dragged;
};

// Tells the gesture listeners what the pointer does in the world.
void RouteGestures(const PointerFrame& pointer);

} // namespace Engine
