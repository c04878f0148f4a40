/*
 * Derives an object's drawing context from its parent's, one level at a time as WalkActive
 * descends.
 */
#include "engine/draw/DrawOrder.h"

#include "engine/ui/UiPanel.h"

namespace Engine {

DrawContext DrawContext::Entering(const SceneObject& object) const {
    DrawContext inner = *this;
    inner.opacity *= glm::clamp(object.Opacity(), 0.0f, 1.0f);
    inner.greyed |= object.IsGreyed();

    const UiPanel* panel = object.Find<UiPanel>();
    if (!panel)
        return inner;
    // A panel's queue replaces the inherited one, whereas clip windows intersect, so an inner
    // panel cannot show more than its outer ones.
    inner.queue = panel->DrawQueue();
    if (const std::optional<Rect> window = panel->WorldClipRect()) {
        inner.clip.window = clip.window.Intersection(*window);
        if (panel->Softness() != Vec2(0)) {
            inner.clip.softWindow = *window;
            inner.clip.softness = object.ToWorld().Bounds({Vec2(0), panel->Softness()}).Size();
        }
    }
    return inner;
}

} // namespace Engine
