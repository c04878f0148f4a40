/*
 * Turns the scene into a sorted list of stamps for one camera. Gather walks the active objects and
 * lets each enabled widget draw; the widget calls back into DrawPicture or DrawArtwork, and Place
 * culls the result or records it. Place relies on the context, transform and rank that
 * DrawWidgetsOf sets just before each Draw.
 */
#include "engine/draw/Canvas.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Picture.h"
#include "engine/draw/PictureData.h"
#include "engine/draw/Widget.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

// Half a step of an 8-bit channel: anything less rounds to 0.
constexpr float LEAST_VISIBLE_ALPHA = 0.5f / 255;

} // namespace

void Canvas::Gather(const Camera& camera, Vec2 targetSize) {
    stamps.clear();
    order.clear();
    background = camera.Background();
    worldToPixels = camera.ToPixels(targetSize);
    target = {Vec2(0), targetSize};

    WalkActive(Scene::Root(), {}, [&](const SceneObject& object, const DrawContext& objectContext) {
        // Opacity only shrinks on the way down the tree, so nothing below can show either.
        if (objectContext.opacity < LEAST_VISIBLE_ALPHA)
            return false;
        // An object on another layer is not drawn, but its children are still visited, as they may
        // be on this one.
        if (object.GetLayer() == camera.SeenLayer())
            DrawWidgetsOf(object, objectContext);
        return true;
    });
    // Equal ranks are settled by the index, which keeps them in tree order. The stamps themselves
    // do not move.
    std::ranges::sort(order);
}

void Canvas::DrawPicture(const Picture& picture, const Rect& rect, const Rect& shown, float ppu, Color tint) {
    if (shown.IsEmpty() || Rect{Vec2(0), picture.Size()}.IsEmpty())
        return;
    // Points into a vector, so it holds only until the next stamp is added.
    if (Stamp* stamp = Place(shown, tint)) {
        stamp->artwork = picture.Data();
        stamp->picture = picture.Data().get();
        stamp->rect = rect;
        stamp->shown = shown;
        stamp->ppu = ppu;
    }
}

void Canvas::DrawArtwork(std::shared_ptr<const Artwork> artwork, const Rect& reach, Color tint) {
    if (Stamp* stamp = Place(reach, tint))
        stamp->artwork = std::move(artwork);
}

void Canvas::DrawWidgetsOf(const SceneObject& object, const DrawContext& objectContext) {
    for (const auto& component : object.Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (!widget || !widget->IsEnabled())
            continue;
        context = &objectContext;
        toWorld = &object.ToWorld();
        rank = {objectContext.queue + widget->queueShift, widget->depth};
        widget->Draw(*this);
    }
}

Stamp* Canvas::Place(const Rect& reach, Color tint) {
    const auto inPixels = [this](const Rect& world) {
        return Rect{worldToPixels.Point({world.min, 0}), worldToPixels.Point({world.max, 0})};
    };
    // Applied from right to left: local units to world, then world to pixels.
    const Affine toPixels = worldToPixels * *toWorld;
    const Rect window = inPixels(context->clip.window).Intersection(target);
    tint.a *= context->opacity;
    if (tint.a < LEAST_VISIBLE_ALPHA || toPixels.Bounds(reach).Intersection(window).IsEmpty())
        return nullptr;

    // The size is taken before the stamp is added, and so is its index.
    order.emplace_back(rank, stamps.size());
    Stamp& stamp = stamps.emplace_back();
    stamp.toPixels = toPixels;
    stamp.clip = {window, inPixels(context->clip.softWindow), context->clip.softness * worldToPixels.x.x};
    stamp.tint = tint;
    stamp.greyed = context->greyed;
    return &stamp;
}

} // namespace Engine
