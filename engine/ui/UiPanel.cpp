/*
 * Stores a clip rectangle as centre and size, and gives it in local or world units, where a size
 * of zero stands for no clipping.
 */
#include "engine/ui/UiPanel.h"

#include "engine/scene/Fields.h"

namespace Engine {

static const Registration<UiPanel> registration;

std::optional<Rect> UiPanel::ClipRect() const {
    if (clipSize == Vec2(0))
        return std::nullopt;
    return Rect::Around(clipCenter, clipSize);
}

// An empty rectangle of zero size therefore turns clipping off instead of hiding everything.
void UiPanel::SetClipRect(const Rect& rect) {
    clipCenter = rect.Center();
    clipSize = rect.Size();
}

std::optional<Rect> UiPanel::WorldClipRect() const {
    const std::optional<Rect> local = ClipRect();
    return local ? std::optional(Object().ToWorld().Bounds(*local)) : std::nullopt;
}

void UiPanel::DeclareFields(Fields& fields) {
    fields.Add("depth", depth);
    fields.Add("clipSize", clipSize);
    fields.Add("clipCenter", clipCenter);
    fields.Add("softness", softness);
    fields.Add("softBorder", softBorder);
}

} // namespace Engine
