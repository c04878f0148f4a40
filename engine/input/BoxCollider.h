#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

// An area that the pointer can hit while it is live. It lies at the depth of the widget on its object, if any.
// Fields: size, center (without a size, the rectangle of that widget, or else the clip window of the panel on its
// object); depth (for an object without a widget).
class BoxCollider final : public Component {
public:
    // The collider under a screen point that `camera` would draw last, or null. Panels clip colliders too.
    static BoxCollider* Pick(const Camera& camera, Vec2 screenPoint);
    // The same through all on-screen cameras, the last drawn first.
    static BoxCollider* Pick(Vec2 screenPoint);

    Rect LocalRect() const;
    void SetLocalRect(const Rect& rect);
    bool HasOwnSize() const { return size != Vec2(0); }
    Rect WorldBounds() const;

    void DeclareFields(Fields& fields) override;

private:
    bool Covers(Vec2 worldPoint) const;

    Vec2 size{0};
    Vec2 center{0};
    int depth = 0;
};

} // namespace Engine
