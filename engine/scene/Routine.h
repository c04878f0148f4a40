#pragma once

#include "engine/core/Action.h"

#include <coroutine>
#include <memory>

namespace Engine {

// What a routine can co_await. Seconds follow the time scale and RealSeconds do not; both last at least one frame.
struct Wait {
    enum class Kind { NextFrame, AnimationTurn, EndOfFrame, Seconds, RealSeconds };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

inline constexpr Wait NextFrame{Wait::Kind::NextFrame};
// After the tweeners and clips have moved, in this frame if that is still to come.
inline constexpr Wait AnimationTurn{Wait::Kind::AnimationTurn};
inline constexpr Wait EndOfFrame{Wait::Kind::EndOfFrame};
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

// The return type of a coroutine that waits on the frame loop. It does nothing until it is given to
// Component::StartRoutine or StartTask. It takes its arguments by value, and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Routine() {
        if (coroutine)
            coroutine.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

struct TaskState;

// A routine that has been started. Letting go of the Task does not stop it.
class Task {
public:
    Task() = default;

    bool IsRunning() const;
    // No further step runs. A routine may stop itself in mid-step; stopping a finished or empty task does nothing.
    void Stop();

private:
    friend class Scheduler;

    std::weak_ptr<TaskState> state;
};

// Starts a routine that belongs to no object. Its first step runs inside this call.
Task StartTask(Routine routine);

// The routine that waits, then runs `action`.
Routine After(Wait wait, Action action);

} // namespace Engine
