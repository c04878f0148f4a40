#pragma once

#include "foundation/events/GameEventType.h"
#include "puzzle/database/PuzzleRewardType.h"
#include "shell/framework/PopupBase.h"

class RewardAdButton;

// Offers a hint for one from the player's stock, or for a video.
class PanelHint : public PopupBase {
public:
    void Init(PopupType type) override;

    // Either action runs after the popup has closed. onClickOk is left to spend the hint.
    void Set(Action onClickOk, Action onReward);

    static bool CanHintUse();

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnGameEvent(GameEventType type);
    void SetMode();
    void OnClick_OK();
    void OnClick_AD(PuzzleRewardType rewardType);
    void OnVideoWatched(PuzzleRewardType rewardType);

    Engine::Handle<Engine::UiButton> btnCancel;
    Engine::Handle<Engine::UiButton> btnOK;
    Engine::Handle<Engine::UiButton> btnShop;
    Engine::Handle<RewardAdButton> normalRewardButton;
    Engine::Handle<RewardAdButton> noHintRewardButton;
    Engine::Handle<RewardAdButton> onlyAdRewardButton;
    Engine::Handle<Engine::SceneObject> modeNormal;
    // It sends the player to the shop, so it stays hidden while the shop is shut.
    Engine::Handle<Engine::SceneObject> modeNoHint;
    Engine::Handle<Engine::SceneObject> modeOnlyAD;
    Action onClickOk;
    Action onReward;
};
