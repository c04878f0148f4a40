#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventBus.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
} // namespace Engine

// The gauge that counts clears towards the next clear bonus. One bar holds what the player had before this clear, and
// a second grows out from under it.
class ClearBonusView final : public Engine::Component {
public:
    static constexpr const char* TWEEN_NAME = "TweenClearBonusGauge";

    // Both bars show this many clears.
    void Set(int value);
    // Grows to the player's clear count.
    void Act(float duration, Action onEnd);
    // Jumps to the end, and calls onEnd.
    void SkipAct();

    // Shows the prize that is waiting: the wheel, or a cushion.
    void SetRewardImage();

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnGameEvent_NoParam(GameEventType type);
    void OnGameEvent(GameEventType type, const EventParam& param);

    static void SetStarGauge(Engine::ProgressBar& bar, int value);
    void SetGaugeText(float value);
    void OnUpdateTweenStarGauge(float value);
    void OnCompleteTweenStarGauge();

    Engine::Handle<Engine::ProgressBar> gaugeBefore;
    Engine::Handle<Engine::ProgressBar> gaugeAfter;
    Engine::Handle<Engine::Label> lblGauge;
    Engine::Handle<Engine::SceneObject> rewardSpin;
    Engine::Handle<Engine::Sprite> rewardCushion;
    Action onEnd;
};
