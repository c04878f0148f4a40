#pragma once

#include "engine/core/Action.h"

#include <vector>

// One step of a chain of popups. It calls `next` when its popup has closed, or at once when it has nothing to show.
using ChainStep = std::function<void(Action next)>;

// Runs the steps one after another. A chain whose step never calls on simply stays there.
void RunChain(std::vector<ChainStep> steps);

// The same step for each item in turn, each once the one before has called on; then `onEnd`.
template <class Item>
void RunForEach(const std::vector<Item>& items, std::function<void(const Item& item, Action next)> step, Action onEnd) {
    std::vector<ChainStep> steps;
    for (const Item& item : items)
        steps.push_back([step, item](Action next) { step(item, std::move(next)); });
    steps.push_back([onEnd = std::move(onEnd)](Action) { Engine::Call(onEnd); });
    RunChain(std::move(steps));
}
