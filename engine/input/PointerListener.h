#pragma once

#include "engine/core/Geometry.h"

namespace Engine {

struct PointerEvent {
    // In screen pixels.
    Vec2 position{0};
    Vec2 delta{0};
};

// For a live component that wants the pointer events of the collider on its object. The collider that takes a press
// keeps the pointer until it lifts.
class PointerListener {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerLeave() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also as soon as a DragListener takes the pointer.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when it lifted over the collider that it pressed and no DragListener took it.
    virtual void OnPointerClick() {}

protected:
    ~PointerListener() = default;
};

// For a live component that wants the drags and wheel turns that begin on a collider at or below its object. The
// nearest one takes them, so a list scrolls by its rows' buttons.
class DragListener {
public:
    // The press itself, before it is known to be a drag.
    virtual void OnGrab() {}
    virtual void OnDrag(const PointerEvent&) {}
    // The release, whether or not the press became a drag.
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragListener() = default;
};

} // namespace Engine
