#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

// Groups what lies below it for drawing and for presses: a panel of higher depth covers all of a lower one. Depths are
// absolute, also when panels nest; what has no panel above it is at depth 0.
// Fields: depth; clipSize (without it, nothing is clipped), clipCenter, softness (the clip fades over this distance);
// softBorder (default true: scrolled content stops half that distance short of each edge).
class UiPanel final : public Component {
public:
    int depth = 0;

    // In the local units of its object.
    std::optional<Rect> ClipRect() const;
    void SetClipRect(const Rect& rect);
    void ShiftClip(Vec2 amount) { clipCenter += amount; }
    std::optional<Rect> WorldClipRect() const;
    Vec2 Softness() const { return softness; }
    bool HasSoftBorder() const { return softBorder; }

    int DrawQueue() const { return depth; }

    void DeclareFields(Fields& fields) override;

private:
    Vec2 clipSize{0};
    Vec2 clipCenter{0};
    Vec2 softness{0};
    bool softBorder = true;
};

} // namespace Engine
