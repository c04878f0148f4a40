#pragma once

#include "engine/scene/Routine.h"

// Tweens that run on real time, and so whatever the time scale is.
namespace Tarnex::TweenUtil {

Engine::Task TweenTimeScale(float timeScale, float duration);
Engine::Task DelayedCall(float delay, Action func);

} // namespace Tarnex::TweenUtil
