#pragma once

#include "engine/input/PointerListener.h"
#include "engine/scene/Component.h"

namespace Engine {

class UiPanel;

// Lets a finger or the wheel move what lies below its object behind the clip window of the UiPanel on that object.
// Scrolling moves the object itself, and the clip the other way. A BoxCollider without a size on the same object covers
// the window, so that the gaps between rows can be dragged too.
// Fields: movement (vertical, horizontal, unrestricted); disableDragIfFits; wheelStep (units for one notch).
class ScrollView final : public Component, public DragListener {
public:
    enum class Movement { vertical, horizontal, unrestricted };

    bool disableDragIfFits = false;
    // Runs in each frame in which the view is dragged, glides or springs, and for a moment afterwards, so that what
    // eases after it can arrive.
    Action onMomentumMove;

    Movement GetMovement() const { return movement; }
    UiPanel& Panel() const;

    // In the local units of the view's object. The content is the widgets that are switched on below it and the slots
    // of a WrapContent's rows.
    Rect ContentBounds() const;
    // The clip window in the local units of an object at or below the view, even while a popup is scaled to nothing.
    Rect WindowIn(const SceneObject& object) const;

    // How much further the momentum will carry the content, if no edge stops it.
    Vec2 RemainingGlide() const;

    // Moves the content at once, whatever the bounds, and lets a WrapContent below wrap.
    void MoveRelative(Vec2 amount);
    // Eases the content by that much.
    void SpringBy(Vec2 amount);
    // Ends the spring and the momentum where they are.
    void DisableSpring();
    // Brings back content that has left an edge of the window; content that fits goes to the top or the left.
    void RestrictWithinBounds(bool instant);

    void DeclareFields(Fields& fields) override;

private:
    void OnLateUpdate() override;
    void OnDeactivated() override;
    void OnGrab() override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd() override;
    void OnWheel(float notches) override;

    Vec2 Axes() const;
    // The moves that leave the content within bounds.
    Rect AllowedMoves() const;
    // The shortest of them, which is none while it is within bounds.
    Vec2 Overshoot() const;
    bool CanScroll() const;
    void Glide(float seconds);
    void Spring(float seconds);

    Movement movement = Movement::vertical;
    float wheelStep = 140;

    bool dragging = false;
    Vec2 draggedThisFrame{0};
    // In local units a second.
    Vec2 velocity{0};
    // What is left of the spring's move.
    Vec2 spring{0};
    bool springStopsAtEdge = false;
    float notifySeconds = 0;
};

} // namespace Engine
