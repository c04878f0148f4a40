#pragma once

#include "engine/scene/SceneObject.h"

#include <compare>

namespace Engine {

// A place in the order of drawing, which is also the reverse order of presses. Of equals, the later in the tree wins.
struct DrawRank {
    int queue = 0;
    int depth = 0;

    auto operator<=>(const DrawRank&) const = default;
};

// What the panels above an object let through.
struct ClipArea {
    static constexpr float FAR = 1e9f;

    Rect window{Vec2(-FAR), Vec2(FAR)};
    // The window of the nearest soft panel, whose edges fade in over `softness`.
    Rect softWindow = window;
    Vec2 softness{0};
};

// What an object inherits for drawing and for presses, in world units.
struct DrawContext {
    int queue = 0;
    float opacity = 1;
    bool greyed = false;
    ClipArea clip;

    // The context of `object`, given that this is its parent's.
    DrawContext Entering(const SceneObject& object) const;
};

// Calls `visit(object, context)` for the active objects below `parent` in tree order, and leaves out what lies below
// one for which it returns false.
template <class Visit>
void WalkActive(const SceneObject& parent, const DrawContext& outer, Visit&& visit) {
    for (SceneObject* object : parent.Children()) {
        if (!object->IsActive())
            continue;
        const DrawContext context = outer.Entering(*object);
        if (visit(*object, context))
            WalkActive(*object, context, visit);
    }
}

} // namespace Engine
