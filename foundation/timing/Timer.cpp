#include "foundation/timing/Timer.h"

#include "engine/core/Time.h"

namespace {

Engine::Routine Check(float after, Action callback) {
    for (float elapsed = 0; elapsed < after;) {
        elapsed += Engine::Time::Delta();
        co_await Engine::NextFrame;
    }
    Engine::Call(std::move(callback));
}

} // namespace

void Timer::Play(float after, Action callback) {
    Stop();
    // A callback that runs at once may replay or destroy this Timer, so nothing is stored after it.
    if (after > 0)
        task = Engine::StartTask(Check(after, std::move(callback)));
    else
        Engine::Call(std::move(callback));
}
