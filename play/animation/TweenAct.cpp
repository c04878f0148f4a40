/*
 * Restarts a group of tweeners together and lets the one that ends last report for all.
 */
#include "play/animation/TweenAct.h"

#include "engine/scene/Fields.h"

#include <algorithm>

static const Engine::Registration<TweenAct> registration;

void TweenAct::Play(Action onEnd) {
    this->onEnd = std::move(onEnd);
    for (const auto& tweener : tweeners)
        tweener->Restart();
}

void TweenAct::OnCreated() {
    const std::vector<Engine::Tweener*> found = Object().FindAllBelow<Engine::Tweener>();
    if (found.empty())
        throw Engine::Error("the act {} has no tweener", Object().Path());
    tweeners.assign(found.begin(), found.end());

    // The delay counts too: 0.5 + 1.0 seconds ends after 0 + 1.2, so the first of these reports.
    const auto end = [](const Engine::Tweener* tweener) { return tweener->delay + tweener->duration; };
    std::ranges::max(found, {}, end)->onFinished = [this] { Engine::Call(onEnd); };
}
