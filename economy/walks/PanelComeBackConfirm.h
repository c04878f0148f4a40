#pragma once

#include "puzzle/database/PuzzleRewardType.h"
#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
}

class CatProfileView;

// The current cat is home from its walk, with a gift of hints or coins.
class PanelComeBackConfirm : public PopupBase {
public:
    void Init(PopupType type) override;
    // The walk is over already, so leaving without the gift would lose it.
    void OnBackKey() override { OnClick_Receive(); }

    // Ends the walk and draws the gift. The popup closes once the gift has been handed over.
    void Set(int catID);

    // The weight of each amount from `from` to `to`. The upper half, with the middle, weighs `highRewardWeight` more.
    static std::vector<float> GetAmountWeights(int from, int to, int highRewardWeight);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_Receive();

    static PuzzleRewardType GetRewardType();
    static int GetRewardCount(int catID, PuzzleRewardType type);

    Engine::Handle<Engine::UiButton> btnReceive;
    Engine::Handle<Engine::SceneObject> iconHint;
    Engine::Handle<Engine::SceneObject> iconCoin;
    Engine::Handle<Engine::Label> lblRewardCount;
    Engine::Handle<Engine::Label> lblWalkPlace;
    Engine::Handle<CatProfileView> catProfileView;
    Engine::Handle<Engine::SceneObject> profilePivot;
    PuzzleRewardType rewardType = PuzzleRewardType::Hint;
    int rewardCount = 0;
};
