#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/framework/PopupBase.h"

#include <optional>

namespace Engine {
class Label;
}
class CatImageView;

// A member's gift of the day: a membership cat while there is one left to win, hints and coins.
class PanelSubscriptionReward : public PopupBase {
public:
    static constexpr int REWARD_COUNT_HINT = 10;
    static constexpr int REWARD_COUNT_COIN = 200;

    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;

private:
    // Which of a list of looks shows.
    enum Look { INDEX_ON, INDEX_OFF, INDEX_DISCONNECT };

    void DeclareFields(Engine::Fields& fields) override;
    void OnActivated() override { StartRoutine(CheckState()); }

    void SetTambloRewardState();
    Engine::Routine CheckState();
    void OnClick_Reward();

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::UiButton> btnReward;
    std::vector<Engine::Handle<Engine::SceneObject>> rewardBtnState;
    std::vector<Engine::Handle<Engine::SceneObject>> tambloRewardState;
    Engine::Handle<CatImageView> rewardCatImage;
    Engine::Handle<Engine::Label> lblRemainTime;
    std::optional<int> rewardPlayerID;
};
