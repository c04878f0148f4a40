#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Artwork.h"
#include "engine/draw/DrawOrder.h"

#include <optional>

namespace Engine {

class Camera;
class Picture;
struct PictureData;

// One artwork, placed on the target. Pixels count from the target's bottom left corner.
struct Stamp {
    std::shared_ptr<const Artwork> artwork;
    // Set when the artwork is a picture, which is stretched over `rect` and cut to `shown`. Any other artwork is
    // already in the widget's units.
    const PictureData* picture = nullptr;
    Rect rect;
    Rect shown;
    float ppu = 1;

    Affine toPixels;
    ClipArea clip;
    Color tint;
    bool greyed = false;
};

// What one camera sees: the list that widgets draw into. It reads no pixels and needs no window.
class Canvas {
public:
    // Replaces the list by what `camera` sees on a target of that many pixels.
    void Gather(const Camera& camera, Vec2 targetSize);

    // For Widget::Draw, in the local units of the widget's object.
    void DrawPicture(const Picture& picture, const Rect& rect, const Rect& shown, float ppu, Color tint);
    // `reach` is a rectangle that the artwork is sure to stay within.
    void DrawArtwork(std::shared_ptr<const Artwork> artwork, const Rect& reach, Color tint);

    const std::optional<Color>& Background() const { return background; }
    // From back to front.
    template <class Visit>
    void ForEachStamp(Visit&& visit) const {
        for (const auto& [rank, index] : order)
            visit(stamps[index]);
    }

private:
    void DrawWidgetsOf(const SceneObject& object, const DrawContext& objectContext);
    // Null when nothing of `reach` would show.
    Stamp* Place(const Rect& reach, Color tint);

    std::optional<Color> background;
    std::vector<Stamp> stamps;
    std::vector<std::pair<DrawRank, std::size_t>> order;

    Affine worldToPixels;
    Rect target;

    // Of the widget that is drawing.
    const DrawContext* context = nullptr;
    const Affine* toWorld = nullptr;
    DrawRank rank;
};

} // namespace Engine
