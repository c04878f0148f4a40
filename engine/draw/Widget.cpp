/*
 * Derives a widget's rectangles from its size and pivot, its draw queue from the panel above it,
 * and the joint bounds of a group.
 */
#include "engine/draw/Widget.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiPanel.h"

namespace Engine {

static const Registration<Widget> registration;

void Widget::SetSize(Vec2 size) {
    width = size.x;
    height = size.y;
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    // With a size of 100 and a pivot of 0.25, a side runs from -25 to 75. Size is virtual, so a
    // derived class's own measure counts here.
    return {-pivot * size, (1.0f - pivot) * size};
}

Rect Widget::WorldBounds() const {
    return Object().ToWorld().Bounds(LocalRect());
}

int Widget::DrawQueue() const {
    const UiPanel* panel = Object().FindAbove<UiPanel>();
    return (panel ? panel->DrawQueue() : 0) + queueShift;
}

void Widget::DeclareFields(Fields& fields) {
    fields.Add("width", width);
    fields.Add("height", height);
    fields.Add("pivot", pivot);
    fields.Add("color", color);
    fields.Add("depth", depth);
}

Rect WidgetBounds(SceneObject& object) {
    std::optional<Rect> bounds;
    for (const Widget* widget : object.FindAllBelow<Widget>()) {
        if (widget->IsEnabled() && widget->TakesRoom())
            bounds = bounds ? bounds->Union(widget->WorldBounds()) : widget->WorldBounds();
    }
    // Without a widget that counts, the result is an empty rectangle at the object's position.
    return bounds.value_or(Rect::Around(object.Position(), Vec2(0)));
}

} // namespace Engine
