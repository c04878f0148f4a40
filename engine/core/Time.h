#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// The engine's clock. Nothing else in the game asks the system what time it is.
namespace Engine::Time {

inline constexpr float PHYSICS_STEP = 0.02f;

// The length of this frame, and the sum of all frames so far: both follow the time scale.
float Delta();
double Elapsed();

// The same in real seconds. A long stall shortens the frame, but still counts in RealElapsed.
float RealDelta();
double RealElapsed();

std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

using Instant = std::chrono::system_clock::time_point;
Instant WallClock();

// Seconds from some moment before the launch, on a clock that runs on while the computer sleeps, as the wall clock
// does. It is for spans that must keep pace with the wall clock; all other timing keeps to the frames.
double Sleepless();

// For the frame loop: a new frame begins, `realSeconds` after the last.
void BeginFrame(double realSeconds);
// For headless runs. An empty function goes back to the system's clock.
void ReplaceWallClock(std::function<Instant()> clock);
void ReplaceSleeplessClock(std::function<double()> clock);

} // namespace Engine::Time
