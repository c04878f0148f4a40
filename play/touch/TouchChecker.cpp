/*
 * Turns gesture events into callbacks for the object held in touchTarget, and samples the
 * pointer's velocity each frame while one is held. A drag can begin only on the object whose touch
 * has already started. OnDragEnd takes the mean of the samples before they are cleared.
 */
#include "play/touch/TouchChecker.h"

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

#include <numeric>

using Engine::Vec2;
using Engine::Vec3;

static const Engine::Registration<TouchChecker> registration;

Vec3 TouchChecker::GetTouchPos() {
    return Engine::Camera::Main().ScreenToWorld(Engine::Input::PointerPosition());
}

Vec2 TouchChecker::GetDragForce() const {
    // Guards the division by the sample count. Samples of (2, 0) and (4, 0) give (3, 0).
    if (dragForceQueue.empty())
        return Vec2(0);
    return std::accumulate(dragForceQueue.begin(), dragForceQueue.end(), Vec2(0)) /
           static_cast<float>(dragForceQueue.size());
}

void TouchChecker::OnUpdate() {
    // The velocity is a division by the frame time, so a frame of zero length is skipped and its
    // movement falls into the next sample.
    if (!touchTarget || Engine::Time::Delta() <= 0)
        return;
    const Vec3 position = GetTouchPos();
    if (dragForceQueue.size() == SAMPLED_FRAMES)
        dragForceQueue.pop_front();
    dragForceQueue.push_back(Vec2(position - touchPosOld) / Engine::Time::Delta());
    touchPosOld = position;
}

void TouchChecker::OnTouchStart(Target* picked) {
    // Only an object with a touch-start callback can become the target; without one, its other
    // callbacks are not reached.
    if (!turnOn || touchTarget || !onTouchStart.Has(picked))
        return;
    touchTarget = picked;
    touchPosOld = GetTouchPos();
    // Left over when the last object was destroyed under the finger.
    dragForceQueue.clear();
    onTouchStart.Call(picked, touchPosOld);
}

void TouchChecker::OnTouchHold(Target* picked) {
    if (turnOn && touchTarget == picked)
        onTouchDown.Call(picked, GetTouchPos());
}

void TouchChecker::OnTouchUp(Target* picked) {
    // The switch is not tested here, so a touch that began before it went off still releases its
    // target.
    if (touchTarget != picked)
        return;
    touchTarget = nullptr;
    dragForceQueue.clear();
    onTouchUp.Call(picked, GetTouchPos());
}

void TouchChecker::OnDragStart(Target* picked) {
    if (!turnOn || dragTarget || touchTarget != picked || !onDragStart.Has(picked))
        return;
    dragTarget = picked;
    onDragStart.Call(picked);
}

void TouchChecker::OnDragEnd(Target* picked) {
    if (dragTarget != picked)
        return;
    // Has to be read before the queue is cleared below.
    const Vec2 force = turnOn ? GetDragForce() : Vec2(0);
    dragTarget = nullptr;
    dragForceQueue.clear();
    onDragEnd.Call(picked, force);
}
