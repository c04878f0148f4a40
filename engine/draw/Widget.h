#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;

// A rectangle on an object, in the world or in the UI. By itself it draws nothing.
// Fields: width, height, pivot, color, depth.
class Widget : public Component {
public:
    Color color;
    // The sorting order within its panel: higher is drawn later.
    int depth = 0;
    // Added to the draw queue of its panel (UiPanel::DrawQueue), to move it in front of or behind other panels.
    int queueShift = 0;

    virtual Vec2 Size() const { return {width, height}; }
    void SetSize(Vec2 size);
    // Whether it counts towards the bounds of a group or of a list's content.
    virtual bool TakesRoom() const { return true; }

    Rect LocalRect() const;
    Rect WorldBounds() const;
    // The queue it is drawn in: its panel's, or 0 without one, plus queueShift.
    int DrawQueue() const;

    virtual void Draw(Canvas&) {}
    void DeclareFields(Fields& fields) override;

protected:
    float width = 0;
    float height = 0;
    Vec2 pivot{0.5f};
};

// The world rectangle around the active widgets at and below `object`.
Rect WidgetBounds(SceneObject& object);

} // namespace Engine
