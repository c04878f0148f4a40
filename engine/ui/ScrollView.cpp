/*
 * Turns drags and wheel notches into moves of the view's object, and eases what is left over once
 * per frame. Pointer events set the state, and OnLateUpdate then advances one thing at a time: the
 * drag's velocity, else the glide, else the spring. The moves all go through MoveRelative, which
 * keeps object, clip window and wrapped rows in step. Bounds are measured afresh from the content
 * whenever they are needed, and Overshoot gives the way back that ends a glide or a pull past an
 * edge.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Widget.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/WrapContent.h"

#include <cmath>

namespace Engine {
namespace {

const Registration<ScrollView> registration;

// Rates of exponential decay, for each second.
constexpr float GLIDE_FRICTION = 3.2f;
constexpr float EDGE_FRICTION = 32;
constexpr float SPRING_RATE = 14;
constexpr float VELOCITY_RESPONSE = 28;

constexpr float FASTEST_GLIDE = 6000;
constexpr float SLOWEST_GLIDE = 12;
constexpr float SLOWEST_GLIDE_PAST_EDGE = 150;
constexpr float NEAR_ENOUGH = 0.25f;
// Past an edge the content follows the finger by half, and by less the further it is pulled.
constexpr float EDGE_GIVE = 0.5f;
constexpr float EDGE_STIFFENING = 150;
constexpr float NOTIFY_AFTER_SECONDS = 0.5f;

// The share left after that time. Shares multiply, so two short frames decay as much as one long
// one: at rate 14, 0.05 seconds leave about half.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

// An object's pose in its parent without its rotation, which is of no account for what a list has room for.
Affine UprightPose(const SceneObject& object) {
    const Vec3 scale = object.LocalScale();
    return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, 1}, object.LocalPosition()};
}

// Starts with the children, so a widget on the view's own object does not count. An inactive child
// drops out with all below it, while a disabled widget still lets its children count.
void GatherContent(const SceneObject& parent, const Affine& parentToView, std::optional<Rect>& bounds) {
    const auto include = [&](const Rect& rect) { bounds = bounds ? bounds->Union(rect) : rect; };
    const WrapContent* wrap = parent.Find<WrapContent>();
    for (const SceneObject* child : parent.Children()) {
        if (!child->IsActive())
            continue;
        if (wrap)
            include(parentToView.Bounds(wrap->SlotOf(*child)));
        const Affine toView = parentToView * UprightPose(*child);
        if (const Widget* widget = child->Find<Widget>(); widget && widget->IsEnabled() && widget->TakesRoom())
            include(toView.Bounds(widget->LocalRect()));
        GatherContent(*child, toView, bounds);
    }
}

// Stops at the first WrapContent on each branch. The loop runs over a copy, so it holds even if
// the list of children changes meanwhile.
void WrapBelow(SceneObject& object) {
    if (WrapContent* wrap = object.Find<WrapContent>())
        return wrap->Wrap();
    for (SceneObject* child : std::vector(object.Children()))
        WrapBelow(*child);
}

} // namespace

UiPanel& ScrollView::Panel() const {
    return Object().Get<UiPanel>();
}

Rect ScrollView::ContentBounds() const {
    std::optional<Rect> bounds;
    GatherContent(Object(), {}, bounds);
    return bounds.value_or(Rect{});
}

Rect ScrollView::WindowIn(const SceneObject& object) const {
    const std::optional<Rect> window = Panel().ClipRect();
    if (!window)
        throw Error("the panel of the scroll view {} has no clipSize", Object().Path());
    Affine toView;
    // Climbs from the object to the view, putting each parent's pose in front. For the view itself
    // nothing is added.
    for (const SceneObject* link = &object; link != &Object(); link = link->Parent()) {
        if (!link)
            throw Error("{} is not in the scroll view {}", object.Path(), Object().Path());
        toView = UprightPose(*link) * toView;
    }
    return toView.Inverse().Bounds(*window);
}

// The sum of a velocity that decays at this rate: 320 units a second still carry 100 units.
Vec2 ScrollView::RemainingGlide() const {
    return velocity / GLIDE_FRICTION;
}

void ScrollView::MoveRelative(Vec2 amount) {
    const Vec2 scale = Object().LocalScale();
    // The position is in the parent's units, hence the scale; the clip is in the view's own.
    // Wrapping comes last, since it depends on where both have ended up.
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(amount * scale, 0));
    Panel().ShiftClip(-amount);
    WrapBelow(Object());
}

void ScrollView::SpringBy(Vec2 amount) {
    // A glide goes before a spring in OnLateUpdate, so momentum left here would hold the spring
    // up.
    velocity = Vec2(0);
    spring = amount * Axes();
    springStopsAtEdge = false;
}

void ScrollView::DisableSpring() {
    SpringBy(Vec2(0));
}

void ScrollView::RestrictWithinBounds(bool instant) {
    SpringBy(Overshoot());
    if (instant)
        MoveRelative(std::exchange(spring, Vec2(0)));
}

void ScrollView::DeclareFields(Fields& fields) {
    // The names stand in the order of Movement's enumerators.
    fields.AddEnum("movement", movement, {"vertical", "horizontal", "unrestricted"});
    fields.Add("disableDragIfFits", disableDragIfFits);
    fields.Add("wheelStep", wheelStep);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    // The drag's velocity is divided by this time.
    if (seconds <= 0)
        return;
    if (dragging || velocity != Vec2(0) || spring != Vec2(0))
        notifySeconds = NOTIFY_AFTER_SECONDS;

    // At 60 frames a second, about 63% of the old velocity stays and 37% comes from this frame's
    // drag. Taking draggedThisFrame out lets a finger at rest bring the velocity down, so holding
    // still before letting go throws nothing.
    if (dragging)
        velocity =
            glm::mix(std::exchange(draggedThisFrame, Vec2(0)) / seconds, velocity, Decay(VELOCITY_RESPONSE, seconds));
    else if (velocity != Vec2(0))
        Glide(seconds);
    else if (spring != Vec2(0))
        Spring(seconds);

    if (notifySeconds > 0) {
        notifySeconds -= seconds;
        Call(onMomentumMove);
    }
}

void ScrollView::OnDeactivated() {
    // A list that is hidden on the move must not come back hanging over an edge.
    if (std::exchange(dragging, false) || velocity != Vec2(0) || spring != Vec2(0))
        RestrictWithinBounds(false);
}

void ScrollView::OnGrab() {
    if (velocity != Vec2(0))
        RestrictWithinBounds(false);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) {
        if (!CanScroll())
            return;
        dragging = true;
        draggedThisFrame = Vec2(0);
        DisableSpring();
    }
    const Camera& camera = Object().GetLayer() == Layer::UI ? Camera::Ui() : Camera::Main();
    // The difference of two points cancels the camera's own position.
    const Vec3 inWorld = camera.ScreenToWorld(event.delta) - camera.ScreenToWorld(Vec2(0));
    Vec2 move = Vec2(Object().ToWorld().Inverse().Direction(inWorld)) * Axes();

    const Vec2 overshoot = Overshoot();
    for (const int axis : {0, 1}) {
        // Overshoot points the way back, so opposite signs mean pulling further out. With 150
        // units of overshoot the content follows by 0.5 / (1 + 1), a quarter; on the way back it
        // follows in full.
        if (move[axis] * overshoot[axis] < 0)
            move[axis] *= EDGE_GIVE / (1 + std::abs(overshoot[axis]) / EDGE_STIFFENING);
    }
    draggedThisFrame += move;
    MoveRelative(move);
}

void ScrollView::OnDragEnd() {
    if (!std::exchange(dragging, false))
        return;
    velocity = glm::clamp(velocity, -FASTEST_GLIDE, FASTEST_GLIDE);
    if (glm::length(Overshoot()) > NEAR_ENOUGH)
        RestrictWithinBounds(false);
    if (CenterOnChild* centering = Object().FindBelow<CenterOnChild>(); centering && centering->IsEnabled())
        centering->Recenter();
}

void ScrollView::OnWheel(float notches) {
    if (dragging || !CanScroll())
        return;
    // Turning the wheel away goes towards the start: the top, or the left.
    const Vec2 direction = movement == Movement::horizontal ? Vec2(1, 0) : Vec2(0, -1);
    // Adds to what the spring still has to go, so quick notches add up. SpringBy clears
    // springStopsAtEdge, which must therefore be set after it.
    SpringBy(spring + direction * notches * wheelStep);
    springStopsAtEdge = true;
}

Vec2 ScrollView::Axes() const {
    return {movement != Movement::vertical, movement != Movement::horizontal};
}

// A window from 0 to 400 and content from -600 to 400 allow vertical moves from 0 to 600. Content
// that fits gives a reversed range, which collapses to the single move that aligns it at the left
// or the top; CanScroll relies on that zero size.
Rect ScrollView::AllowedMoves() const {
    const Rect clip = WindowIn(Object());
    const Rect window =
        Rect::Around(clip.Center(), clip.Size() - (Panel().HasSoftBorder() ? Panel().Softness() : Vec2(0)));
    const Rect content = ContentBounds();
    Rect moves{window.max - content.max, window.min - content.min};
    moves.min.x = std::min(moves.min.x, moves.max.x);
    moves.max.y = std::max(moves.max.y, moves.min.y);
    return {moves.min * Axes(), moves.max * Axes()};
}

// Clamping no move at all into the range gives the nearest allowed one.
Vec2 ScrollView::Overshoot() const {
    const Rect moves = AllowedMoves();
    return glm::clamp(Vec2(0), moves.min, moves.max);
}

bool ScrollView::CanScroll() const {
    return !disableDragIfFits || glm::length(AllowedMoves().Size()) > NEAR_ENOUGH;
}

void ScrollView::Glide(float seconds) {
    const bool pastEdge = glm::length(Overshoot()) > NEAR_ENOUGH;
    const float friction = pastEdge ? EDGE_FRICTION : GLIDE_FRICTION;
    const Vec2 slower = velocity * Decay(friction, seconds);
    // The exact distance covered while slowing down, so the length of a glide does not depend on
    // the frame rate.
    const Vec2 move = (velocity - slower) / friction;
    velocity = slower;
    MoveRelative(move);
    if (glm::length(velocity) < (pastEdge ? SLOWEST_GLIDE_PAST_EDGE : SLOWEST_GLIDE))
        RestrictWithinBounds(false);
}

void ScrollView::Spring(float seconds) {
    // The last bit is taken whole, because decay alone would keep the spring from reaching the
    // exact zero that OnLateUpdate tests for.
    const Vec2 move = glm::length(spring) < NEAR_ENOUGH ? spring : spring * (1 - Decay(SPRING_RATE, seconds));
    spring -= move;
    MoveRelative(move);
    // A wrapped list does not know where it ends until its last row comes round.
    if (springStopsAtEdge) {
        // Checked after the move, when wrapping has updated the bounds. A negative product means
        // the move led out over the edge; one that leads back in from beyond it may go on.
        if (const Vec2 overshoot = Overshoot(); glm::dot(overshoot, move) < 0)
            RestrictWithinBounds(true);
    }
}

} // namespace Engine
