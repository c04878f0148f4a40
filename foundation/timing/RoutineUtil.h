/*
 * Names the end of the frame and two fixed delays as constants, so that routines can share them.
 */
#pragma once

#include "engine/scene/Routine.h"

// Common waits, for co_await.
namespace Tarnex::RoutineUtil {

inline constexpr Engine::Wait waitForEndOfFrame = Engine::EndOfFrame;
inline constexpr Engine::Wait waitForMilliseconds100 = Engine::Seconds(0.1f);
inline constexpr Engine::Wait waitForMilliseconds500 = Engine::Seconds(0.5f);

} // namespace Tarnex::RoutineUtil
