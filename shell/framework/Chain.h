#pragma once

#include "engine/core/Action.h"

#include <vector>

// One step of a chain of popups. It calls `next` when its popup has closed, or at once when it has nothing to show.
using ChainStep = std::function<void(Action next)>;

// Runs the steps one after another. A chain whose step never calls on simply stays there.
void RunChain(std::vector<ChainStep> steps);
