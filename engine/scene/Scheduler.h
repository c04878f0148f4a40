#pragma once

#include "engine/scene/Routine.h"

namespace Engine {

// Runs the steps of routines, in the order in which the routines were started.
class Scheduler {
public:
    // Starting takes two calls, so that the owner has the task, and can stop it, while its first step runs.
    static Task Add(Routine routine);
    static void RunFirstStep(const Task& task);

    // The three turns of a frame.
    static void ResumeFrameWaits();
    static void ResumeAnimationWaits();
    static void ResumeEndOfFrameWaits();

    static void StopAll();

private:
    static void Step(TaskState& task);
    template <class IsDue>
    static void Resume(IsDue isDue);
};

} // namespace Engine
