#include "foundation/timing/TweenUtil.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "foundation/timing/TaskUtil.h"

namespace Tarnex::TweenUtil {

Engine::Task TweenTimeScale(float timeScale, float duration) {
    Engine::Tween::Options options;
    options.seconds = duration;
    // On frame time, a tween from a standstill would never start and one towards it never arrive.
    options.realTime = true;
    return Engine::Tween::Value(nullptr, Engine::Time::Scale(), timeScale, Engine::Time::SetScale, options);
}

Engine::Task DelayedCall(float delay, Action func) {
    return TaskUtil::DelayCall(delay, std::move(func), true);
}

} // namespace Tarnex::TweenUtil
