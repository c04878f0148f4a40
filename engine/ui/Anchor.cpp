/*
 * Works out how much height the screen has beyond the design shape, and moves or stretches an
 * object by the change since last time. The amount handled so far is kept in `absorbed`. Follow
 * can therefore run at every hook and does nothing while the extra height is unchanged.
 */
#include "engine/ui/Anchor.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Widget.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiPanel.h"

namespace Engine {
namespace {

const Registration<Anchor> registration;

// How much taller than 16:9 the screen is, in the units of that layer.
float ExtraHeight(Layer layer) {
    const float shape = Screen::Size().y / Screen::Size().x;
    const float extraWidths = std::max(shape - float{Screen::DESIGN_HEIGHT} / Screen::DESIGN_WIDTH, 0.0f);
    if (layer == Layer::UI)
        return extraWidths * Screen::DESIGN_WIDTH;
    const Camera* camera = Camera::Of(layer);
    // Twice the orthographic size, divided by the shape, is the visible width. At size 5 and shape
    // 2 that is 5 units, and 2 - 16/9 = 0.222 of it gives 1.11.
    return camera ? extraWidths * 2 * camera->OrthographicSize() / shape : 0;
}

Rect Taller(const Rect& rect, float extra) {
    return Rect::Around(rect.Center(), rect.Size() + Vec2(0, extra));
}

void Grow(SceneObject& object, float extra) {
    if (Widget* widget = object.Find<Widget>())
        widget->SetSize(widget->Size() + Vec2(0, extra));
    if (UiPanel* panel = object.Find<UiPanel>(); panel && panel->ClipRect())
        panel->SetClipRect(Taller(*panel->ClipRect(), extra));
    if (BoxCollider* collider = object.Find<BoxCollider>(); collider && collider->HasOwnSize())
        collider->SetLocalRect(Taller(collider->LocalRect(), extra));
}

} // namespace

void Anchor::DeclareFields(Fields& fields) {
    fields.AddEnum("edge", edge, {"top", "bottom", "both"});
    fields.Add("absorbed", absorbed);
}

void Anchor::Follow() {
    const float extra = ExtraHeight(Object().GetLayer());
    const float change = extra - std::exchange(absorbed, extra);
    if (change == 0)
        return;
    // The extra height lies half above and half below the middle: a change of 200 moves a top
    // object up by 100 and a bottom one down by 100.
    if (edge == Edge::both)
        Grow(Object(), change);
    else
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(0, edge == Edge::top ? change / 2 : -change / 2, 0));
}

} // namespace Engine
