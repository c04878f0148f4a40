#pragma once

#include "economy/packs/UnlockOffer.h"
#include "puzzle/database/PuzzleRewardType.h"
#include "shell/framework/PopupBase.h"

namespace Engine {
class Sprite;
}
class RewardAdButton;

// Sells a pack chosen with a ThemeSelectButton, and offers a few videos a day towards its price. No screen has such a
// button at present: PanelLockLevelInfo has taken this popup's place.
class PanelThemePurchase : public PopupBase {
public:
    static constexpr Engine::Color GAUGE_COLOR_NORMAL{197 / 255.0f, 45 / 255.0f, 0, 1};

    void Init(PopupType type) override;

    void Set(int stageType);

private:
    void DeclareFields(Engine::Fields& fields) override;

    void Refresh();
    void OnClick_Buy();
    void OnClick_Ad(PuzzleRewardType rewardType);
    void GrantAdReward(PuzzleRewardType rewardType);

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::Sprite> sprPlate;
    Engine::Handle<Engine::Label> lblName;
    Engine::Handle<Engine::Label> lblStageCount;
    Engine::Handle<Engine::SceneObject> marksTheme;
    Engine::Handle<Engine::SceneObject> marksHard;
    UnlockOffer offer;
    Engine::Handle<RewardAdButton> rewardAdButton;
    Engine::Handle<Engine::Label> lblAdCount;

    int stageType = -1;
};
