#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/SceneObject.h"

#include <span>

// Tweens that code starts. (Those that scene data describes are Tweeners.) The first step is in the frame's
// animation turn, never inside the starting call.
namespace Engine::Tween {

struct Options {
    float seconds = 0;
    Ease ease = Ease::linear;
    float delay = 0;
    bool realTime = false;
    std::string name;
    Action onComplete;
};

// A tween ends, without onComplete, when its owner is destroyed or deactivated. Without an owner it always runs out.
Task Value(SceneObject* owner, float from, float to, std::function<void(float)> onUpdate, Options options);
Task MoveTo(SceneObject& object, Vec3 worldPosition, Options options);
Task ScaleTo(SceneObject& object, Vec3 localScale, Options options);
Task MoveAlong(SceneObject& object, std::vector<Vec3> worldPoints, Options options);

// Stopped tweens stay where they are and do not complete.
void Stop(std::string_view name);
void Stop(const SceneObject& owner);

// The point at `fraction` along the smooth curve through `points`.
Vec3 PointOnPath(std::span<const Vec3> points, float fraction);

} // namespace Engine::Tween
