/*
 * Live timers on a thread form a stack linked through `outer`, with `innermost` at its top, so
 * they must end in reverse order.
 */
#include "engine/core/WorkTimer.h"

#include <utility>

namespace Engine {
namespace {

thread_local WorkTimer::Sums sums{};
thread_local WorkTimer* innermost = nullptr;

} // namespace

WorkTimer::WorkTimer(Work work) : work(work), start(Clock::now()), outer(std::exchange(innermost, this)) {
    if (outer)
        outer->Stop(start);
}

WorkTimer::~WorkTimer() {
    const Clock::time_point now = Clock::now();
    Stop(now);
    innermost = outer;
    // If the outer runs from 0 to 10 and the inner from 3 to 5, they book 8 and 2.
    if (outer)
        outer->start = now;
}

void WorkTimer::Stop(Clock::time_point now) {
    sums[static_cast<std::size_t>(work)] += std::chrono::duration<double>(now - start).count();
}

const WorkTimer::Sums& WorkTimer::Spent() {
    return sums;
}

} // namespace Engine
