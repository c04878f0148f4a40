#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ProgressBar;
}

// Fills a gauge from one value to another at a steady pace.
class GaugeActor final : public Engine::Component {
public:
    // Shows `from` until the act starts.
    void ReadyAct(float from, float to);
    void Act(float duration, std::function<void(float)> onUpdate, Action onEnd);
    // Jumps to the end, without calling onEnd.
    void SkipAct();

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnUpdateTweenGauge(float value);
    void OnCompleteTweenGauge();

    Engine::Handle<Engine::ProgressBar> gauge;
    std::function<void(float)> onUpdate;
    Action onEnd;
    float from = 0;
    float to = 0;
};
