#pragma once

#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
}

// A roulette that settles on how many moves come off the count, from a tenth to a half of those made. The stage hears
// the result once, as the event MoveReward.
class PanelMoveReward : public PopupBase {
public:
    void Init(PopupType type) override;
    // Not while the roulette runs.
    bool CanClose() const override;

    void Set(int curMoveCount);
    void SkipAct() { OnActEnd(); }

    // `rate` percent of the moves, with ties going to the even number, and never less than 1.
    static int CalcMoveCount(int moveCount, float rate);
    static int GetRewardMoveCount(int curMove);

private:
    static constexpr float ACT_DURATION = 2;
    static constexpr float MAX_REWARD_RATE = 50;

    void DeclareFields(Engine::Fields& fields) override;
    Engine::Routine PlayAct();
    void SetMoveCount(int count);
    void OnActEnd();

    Engine::Handle<Engine::UiButton> btnSkip;
    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::Label> lblRewardMoveCount;
    Engine::Handle<Engine::SceneObject> widClaim;
    int rewardMoveCount = 0;
    int maxRewardMoveCount = 0;
};
