#pragma once

#include "engine/scene/Routine.h"

// Calls back once, when enough frame time has passed. Letting go of the Timer does not stop it.
class Timer {
public:
    // Replaces a wait that is still running. The current frame's time counts; with no time to wait, the callback runs
    // inside this call.
    void Play(float after, Action callback);
    void Stop() { task.Stop(); }

private:
    Engine::Task task;
};
