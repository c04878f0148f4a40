#pragma once

#include "engine/scene/Routine.h"

namespace Engine {

// Runs the steps of routines, in the order in which the routines were started.
class Scheduler {
public:
    // Points `task` at the routine before running its first step, so that this step can already be stopped.
    static void Start(Routine routine, Task& task);

    static void ResumeFrameWaits();
    static void ResumeEndOfFrameWaits();
    static void StopAll();

private:
    static void Step(TaskState& task);
    static void ResumeDue(bool endOfFrame);
};

} // namespace Engine
