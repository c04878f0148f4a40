#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/EventBus.h"
#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
} // namespace Engine
class RewardAdButton;

// The piggy bank that perfect clears fill. A full one pays coins, and more for a video.
class PanelBank : public PopupBase {
public:
    // Whether the popup flies into the bank button, or closes at once.
    enum class CloseMode { act, noAct };

    static constexpr int REWARD_COUNT = 100;
    static constexpr int AD_REWARD_COUNT = 200;

    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;
    void Close(bool tween) override;
    // A full bank must be paid first.
    bool CanClose() const override;

    // Every opening goes back to `act`.
    void SetCloseMode(CloseMode mode) { closeMode = mode; }

private:
    static constexpr Engine::Color GAUGE_COLOR_NORMAL = Engine::Color::FromBytes(197, 45, 0);
    static constexpr Engine::Color GAUGE_COLOR_FULL = Engine::Color::FromBytes(0, 128, 0);
    static constexpr float DURATION_CLOSE = 1;

    void DeclareFields(Engine::Fields& fields) override;
    void OnGameEvent(GameEventType type, const EventParam& param);

    void SetPerfectGauge();
    Engine::Routine ActFullGauge();
    Engine::Routine CheckRemainTime();

    void OnClick_Reward();
    void OnClick_AD();

    std::vector<Engine::Vec3> GetClosePath() const;
    void OnEndCloseAct();

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::UiButton> btnReward;
    Engine::Handle<Engine::SceneObject> rewardBtnOff;
    Engine::Handle<RewardAdButton> btnAdReward;
    Engine::Handle<Engine::SceneObject> remainTimeRoot;
    Engine::Handle<Engine::Label> lblRemainTime;
    Engine::Handle<Engine::Label> lblRewardCondition;
    Engine::Handle<Engine::Label> lblConditionState;
    Engine::Handle<Engine::ProgressBar> conditionBar;
    Engine::Handle<Engine::Sprite> conditionFill;
    Engine::Handle<Engine::SceneObject> rewardActBG;
    Engine::Handle<Engine::SceneObject> backDrop;
    // How far to the left of the straight line the flight swings.
    float flightBend = 0;

    Engine::Vec3 posOrigin{0};
    Engine::Task remainTimer;
    Engine::Handle<Engine::SceneObject> closeMoveTarget;
    CloseMode closeMode = CloseMode::act;
    bool flying = false;
};
