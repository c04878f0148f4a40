/*
 * Picks a child and has the scroll view spring by its distance from the window's middle, measured
 * in this object's own space.
 */
#include "engine/ui/CenterOnChild.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"

namespace Engine {

static const Registration<CenterOnChild> registration;

void CenterOnChild::CenterOn(SceneObject& child) {
    const Vec2 offset = View().WindowIn(Object()).Center() - Vec2(child.LocalPosition());
    // Scaled to the parent's units: with a scale of 2, an offset of -150 springs by -300.
    View().SpringBy(offset * Vec2(Object().LocalScale()));
    centered = child;
    Call(onCenter, child);
}

void CenterOnChild::Recenter() {
    // With the window's middle at 0, a remaining glide of -300 makes the child at 300 the nearest.
    const Vec2 middle = View().WindowIn(Object()).Center() - View().RemainingGlide();
    const auto distance = [&](const SceneObject* child) { return glm::distance(Vec2(child->LocalPosition()), middle); };
    SceneObject* nearest = nullptr;
    for (SceneObject* child : Object().Children()) {
        // Of two equally near children the first wins; with no active child the earlier choice
        // stands.
        if (child->IsActive() && (!nearest || distance(child) < distance(nearest)))
            nearest = child;
    }
    if (nearest)
        CenterOn(*nearest);
}

ScrollView& CenterOnChild::View() const {
    ScrollView* view = Object().FindAbove<ScrollView>();
    if (!view)
        throw Error("{} is not in a scroll view", Object().Path());
    return *view;
}

} // namespace Engine
