/*
 * Finds the collider under a screen point. A pick takes the point into the world, walks the active
 * scene, and keeps the covering collider with the highest draw rank; without a given camera, this
 * repeats through the on-screen cameras until one finds something. Hit test and bounds both start
 * from LocalRect, so a collider without a size of its own follows its widget or panel.
 */
#include "engine/input/BoxCollider.h"

#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Widget.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiPanel.h"

namespace Engine {

static const Registration<BoxCollider> registration;

BoxCollider* BoxCollider::Pick(const Camera& camera, Vec2 screenPoint) {
    const Vec2 point = camera.ScreenToWorld(screenPoint);
    BoxCollider* top = nullptr;
    DrawRank topRank;
    WalkActive(Scene::Root(), {}, [&](const SceneObject& object, const DrawContext& context) {
        if (!context.clip.window.Contains(point))
            return false;
        if (object.GetLayer() != camera.SeenLayer())
            return true;
        for (BoxCollider* collider : object.FindAll<BoxCollider>()) {
            if (!collider->IsEnabled() || !collider->Covers(point))
                continue;
            const Widget* widget = object.Find<Widget>();
            const DrawRank rank = widget ? DrawRank{context.queue + widget->queueShift, widget->depth}
                                         : DrawRank{context.queue, collider->depth};
            // On equal ranks the one visited later wins, hence >= and not >.
            if (!top || rank >= topRank) {
                top = collider;
                topRank = rank;
            }
        }
        return true;
    });
    return top;
}

BoxCollider* BoxCollider::Pick(Vec2 screenPoint) {
    const std::vector<Camera*>& cameras = Camera::OnScreen();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (BoxCollider* collider = Pick(**camera, screenPoint))
            return collider;
    }
    return nullptr;
}

Rect BoxCollider::LocalRect() const {
    Rect rect = Rect::Around(Vec2(0), size);
    if (!HasOwnSize()) {
        if (const Widget* widget = Object().Find<Widget>())
            rect = widget->LocalRect();
        else if (const UiPanel* panel = Object().Find<UiPanel>())
            rect = panel->ClipRect().value_or(rect);
    }
    // The center moves a borrowed rectangle as well, not only one made from size.
    return {rect.min + center, rect.max + center};
}

Rect BoxCollider::WorldBounds() const {
    return Object().ToWorld().Bounds(LocalRect());
}

void BoxCollider::SetLocalRect(const Rect& rect) {
    size = rect.Size();
    center = rect.Center();
}

void BoxCollider::DeclareFields(Fields& fields) {
    fields.Add("size", size);
    fields.Add("center", center);
    fields.Add("depth", depth);
}

bool BoxCollider::Covers(Vec2 worldPoint) const {
    // As the camera sees it, depth counts for nothing: only the two axes of the object's plane do.
    const Affine& toWorld = Object().ToWorld();
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    // Solves offset = u * x + v * y for the local point (u, v). With x = (2, 0), y = (0, 4) and
    // offset (1, 2), area is 8 and both crosses are 4, which gives (0.5, 0.5). An object squashed
    // flat has area 0, and must be refused before the division.
    const float area = cross(toWorld.x, toWorld.y);
    const Vec2 offset = worldPoint - Vec2(toWorld.origin);
    const Rect rect = LocalRect();
    return area != 0 && !rect.IsEmpty() &&
           rect.Contains(Vec2(cross(offset, toWorld.y), cross(toWorld.x, offset)) / area);
}

} // namespace Engine
