#pragma once

#include "engine/scene/Routine.h"

// Delayed calls that belong to no scene object.
namespace Tarnex::TaskUtil {

inline Engine::Routine WaitTime(float delay, Action action) {
    return Engine::After(Engine::Seconds(delay), std::move(action));
}

inline Engine::Routine WaitRealtime(float delay, Action action) {
    return Engine::After(Engine::RealSeconds(delay), std::move(action));
}

// Stopping the task cancels the call.
inline Engine::Task DelayCall(float delay, Action action, bool realtime = false) {
    return Engine::StartTask((realtime ? WaitRealtime : WaitTime)(delay, std::move(action)));
}

} // namespace Tarnex::TaskUtil

namespace TaskUtil = Tarnex::TaskUtil;
