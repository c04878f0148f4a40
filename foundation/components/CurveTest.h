#pragma once

#include "engine/scene/SceneObject.h"

// A developer's aid for trying out a path: the key Q sends its object along the curve through the waypoints.
// Fields: waypoints.
class CurveTest final : public Engine::Component {
public:
    // Neither has anything to do: the path is read at creation, and only the key starts the tween.
    void Init() {}
    void PlayTween() {}

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnUpdate() override;

    void StartTween();
    void OnUpdateTweenCurve(float value) { currentPathPercent = value; }
    void OnEndTweenCurve();
    void PutOnPath();

    std::vector<Engine::Handle<Engine::SceneObject>> waypoints;
    std::vector<Engine::Vec3> waypointPosList;
    float currentPathPercent = 0;
    bool tween = false;
};
