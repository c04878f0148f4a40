/*
 * Runs tweens as routines that step in the animation turn. The public functions wrap what they
 * change in an apply function of the eased amount; Start hands it to Run and notes the task in
 * running, where the Stop functions look for it by name or owner.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>

namespace Engine::Tween {
namespace {

struct Running {
    Task task;
    std::string name;
    Handle<SceneObject> owner;
};

std::vector<Running> running;

// No owner is nullopt, while a destroyed owner is a handle that tests false; only the latter ends
// the tween.
Routine Run(std::optional<Handle<SceneObject>> owner, std::function<void(float)> apply, Options options) {
    for (float time = -options.delay;;) {
        co_await AnimationTurn;
        // Checked before apply, which may hold a plain reference to the object.
        if (owner && !(*owner && (*owner)->IsActiveInHierarchy()))
            co_return;
        time += options.realTime ? Time::RealDelta() : Time::Delta();
        // With 0 seconds this ends the loop as soon as the delay is over, ahead of the division
        // below.
        if (time >= options.seconds)
            break;
        if (time >= 0)
            apply(Evaluate(options.ease, time / options.seconds));
    }
    apply(1);
    Call(options.onComplete);
}

Task Start(SceneObject* owner, std::function<void(float)> apply, Options options) {
    std::erase_if(running, [](const Running& tween) { return !tween.task.IsRunning(); });
    // Copied before options is moved away.
    std::string name = options.name;
    const auto watched = owner ? std::optional(Handle(owner)) : std::nullopt;
    Task task = StartTask(Run(watched, std::move(apply), std::move(options)));
    running.push_back({task, std::move(name), owner});
    return task;
}

} // namespace

Task Value(SceneObject* owner, float from, float to, std::function<void(float)> onUpdate, Options options) {
    const auto apply = [=](float amount) { Call(onUpdate, glm::mix(from, to, amount)); };
    return Start(owner, apply, std::move(options));
}

Task MoveTo(SceneObject& object, Vec3 worldPosition, Options options) {
    // The start is read now and not after the delay, so a move made meanwhile is undone by the
    // first step.
    const auto apply = [&object, from = object.Position(), worldPosition](float amount) {
        object.SetPosition(glm::mix(from, worldPosition, amount));
    };
    return Start(&object, apply, std::move(options));
}

Task ScaleTo(SceneObject& object, Vec3 localScale, Options options) {
    const auto apply = [&object, from = object.LocalScale(), localScale](float amount) {
        object.SetLocalScale(glm::mix(from, localScale, amount));
    };
    return Start(&object, apply, std::move(options));
}

Task MoveAlong(SceneObject& object, std::vector<Vec3> worldPoints, Options options) {
    const auto apply = [&object, points = std::move(worldPoints)](float amount) {
        object.SetPosition(PointOnPath(points, amount));
    };
    return Start(&object, apply, std::move(options));
}

void Stop(std::string_view name) {
    for (Running& tween : running) {
        if (tween.name == name)
            tween.task.Stop();
    }
}

void Stop(const SceneObject& owner) {
    for (Running& tween : running) {
        if (tween.owner.Get() == &owner)
            tween.task.Stop();
    }
}

Vec3 PointOnPath(std::span<const Vec3> points, float fraction) {
    if (points.empty())
        throw Error("a path needs a point");
    const int last = static_cast<int>(points.size()) - 1;
    // Each leg takes an equal share of the fraction, whatever its length: with 4 points, 0.5 gives
    // 1.5, halfway along the leg from points[1] to points[2]. At 1 the leg is last and t is 0,
    // which yields the end point.
    const float along = std::clamp(fraction, 0.0f, 1.0f) * last;
    const int leg = static_cast<int>(along);
    const float t = along - leg;

    // A Catmull-Rom spline, with the end points doubled.
    const auto at = [&](int step) { return points[std::clamp(leg + step, 0, last)]; };
    const Vec3 a = at(-1), b = at(0), c = at(1), d = at(2);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

} // namespace Engine::Tween
