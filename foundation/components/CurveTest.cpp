/*
 * Moves an object along a curve in two halves: the tween only stores a fraction from 0 to 1, and
 * OnUpdate turns it into a position while the tween flag is set.
 */
#include "foundation/components/CurveTest.h"

#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

static const Engine::Registration<CurveTest> registration;

static constexpr std::string_view TWEEN_NAME = "TweenCurve";

void CurveTest::DeclareFields(Engine::Fields& fields) {
    fields.Add("waypoints", waypoints);
}

void CurveTest::OnCreated() {
    // Positions are copied here, so moving a waypoint later does not change the path.
    for (const auto& waypoint : waypoints)
        waypointPosList.push_back(waypoint->Position());
}

void CurveTest::OnUpdate() {
    if (tween)
        PutOnPath();
    if (Engine::Input::KeyWentDown(Engine::Input::Key::Q))
        StartTween();
}

void CurveTest::StartTween() {
    Engine::Tween::Stop(TWEEN_NAME);
    tween = true;
    Engine::Tween::Value(
        &Object(), 0, 1, std::bind_front(&CurveTest::OnUpdateTweenCurve, this),
        {.seconds = 1, .ease = Engine::Ease::inQuad, .name = std::string(TWEEN_NAME), .onComplete = [this] {
             OnEndTweenCurve();
         }});
}

void CurveTest::OnEndTweenCurve() {
    // Places the object once more before the flag is cleared, since OnUpdate stops following the
    // fraction after that.
    PutOnPath();
    tween = false;
}

void CurveTest::PutOnPath() {
    Object().SetPosition(Engine::Tween::PointOnPath(waypointPosList, currentPathPercent));
}
