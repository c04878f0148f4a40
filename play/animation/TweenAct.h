#pragma once

#include "engine/animation/Tweener.h"

// Plays all the tweeners at and below its object as one act, and calls back when the longest has finished.
class TweenAct final : public Engine::Component {
public:
    // From the beginning, even if the act is under way; the earlier callback is then dropped.
    void Play(Action onEnd);

private:
    void OnCreated() override;

    Action onEnd;
    std::vector<Engine::Handle<Engine::Tweener>> tweeners;
};
