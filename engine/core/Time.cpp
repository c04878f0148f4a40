/*
 * Derives all frame timing from the seconds passed to BeginFrame; the getters return what its last
 * call left. The wall clock and the sleepless clock are instead read at each call, through a
 * replacement if one is set.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include <time.h>

namespace Engine::Time {
namespace {

constexpr double LONGEST_FRAME = 0.25;

float realDelta = 1 / 60.0f;
float delta = realDelta;
float scale = 1;
double elapsed = 0;
double realElapsed = 0;
std::int64_t frameCount = 0;
std::function<Instant()> wallClock;
std::function<double()> sleeplessClock;

double SystemSleepless() {
#ifdef CLOCK_BOOTTIME
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
#else
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
}

} // namespace

float Delta() {
    return delta;
}

double Elapsed() {
    return elapsed;
}

float RealDelta() {
    return realDelta;
}

double RealElapsed() {
    return realElapsed;
}

std::int64_t FrameCount() {
    return frameCount;
}

float Scale() {
    return scale;
}

void SetScale(float newScale) {
    // Negative scales become 0, which stops game time. Delta keeps its value until the next
    // BeginFrame.
    scale = std::max(newScale, 0.0f);
}

Instant WallClock() {
    return wallClock ? wallClock() : std::chrono::system_clock::now();
}

double Sleepless() {
    return sleeplessClock ? sleeplessClock() : SystemSleepless();
}

// A stall of 2 seconds at scale 0.5 gives realDelta 0.25 and delta 0.125, while realElapsed grows
// by the full 2.
void BeginFrame(double realSeconds) {
    realDelta = static_cast<float>(std::min(realSeconds, LONGEST_FRAME));
    delta = realDelta * scale;
    elapsed += delta;
    realElapsed += realSeconds;
    ++frameCount;
}

void ReplaceWallClock(std::function<Instant()> clock) {
    wallClock = std::move(clock);
}

void ReplaceSleeplessClock(std::function<double()> clock) {
    sleeplessClock = std::move(clock);
}

} // namespace Engine::Time
