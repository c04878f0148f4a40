#include "engine/scene/Scheduler.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"

#include <vector>

namespace Engine {

struct TaskState {
    Routine routine;
    bool stopped = false;
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    std::int64_t waitFrame = 0;
    double waitEnd = 0;
};

namespace {

// Frame times are single precision, so thirty frames of 1/60 s may sum to a hair under half a second.
constexpr double TOLERANCE = 1e-5;

// A stopped task stays here until the end of the frame, since it may be in mid-step.
std::vector<std::shared_ptr<TaskState>> tasks;

double ClockOf(Wait::Kind kind) {
    return kind == Wait::Kind::RealSeconds ? Time::RealElapsed() : Time::Elapsed();
}

} // namespace

bool Task::IsRunning() const {
    const auto task = state.lock();
    return task && !task->stopped;
}

void Task::Stop() {
    if (const auto task = state.lock())
        task->stopped = true;
}

Task StartTask(Routine routine) {
    Task task = Scheduler::Add(std::move(routine));
    Scheduler::RunFirstStep(task);
    return task;
}

Routine After(Wait wait, Action action) {
    co_await wait;
    Call(std::move(action));
}

Task Scheduler::Add(Routine routine) {
    Task task;
    task.state = tasks.emplace_back(std::make_shared<TaskState>(TaskState{std::move(routine)}));
    return task;
}

void Scheduler::RunFirstStep(const Task& task) {
    Step(*task.state.lock());
}

void Scheduler::Step(TaskState& task) {
    const auto coroutine = task.routine.coroutine;
    try {
        coroutine.resume();
    } catch (...) {
        task.stopped = true;
        throw;
    }
    const Wait wait = coroutine.promise().wait;
    task.stopped |= coroutine.done();
    task.waitKind = wait.kind;
    task.waitFrame = Time::FrameCount();
    task.waitEnd = ClockOf(wait.kind) + wait.seconds;
}

template <class IsDue>
void Scheduler::Resume(IsDue isDue) {
    // Tasks that these steps start have had their first step, and wait for the next turn.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        TaskState& task = *tasks[i];
        if (!task.stopped && isDue(task))
            Guard([&] { Step(task); });
    }
}

void Scheduler::ResumeFrameWaits() {
    Resume([](const TaskState& task) {
        const bool isTimed = task.waitKind != Wait::Kind::AnimationTurn && task.waitKind != Wait::Kind::EndOfFrame;
        return isTimed && Time::FrameCount() > task.waitFrame && ClockOf(task.waitKind) + TOLERANCE >= task.waitEnd;
    });
}

void Scheduler::ResumeAnimationWaits() {
    Resume([](const TaskState& task) { return task.waitKind == Wait::Kind::AnimationTurn; });
}

void Scheduler::ResumeEndOfFrameWaits() {
    Resume([](const TaskState& task) { return task.waitKind == Wait::Kind::EndOfFrame; });
    std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

void Scheduler::StopAll() {
    tasks.clear();
}

} // namespace Engine
