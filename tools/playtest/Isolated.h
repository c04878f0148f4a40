#pragma once

#include "engine/core/Action.h"

#include <string>
#include <vector>

// Much of the game's state is static, so each run of it takes a process of its own.
struct IsolatedJob {
    std::string name;
    Action run;
};

// Runs each job in a forked child, several at a time. A job fails by throwing, which is printed with its name.
// Throws Engine::Error at the end when any has failed.
void RunIsolated(const std::vector<IsolatedJob>& jobs, int atOnce);
