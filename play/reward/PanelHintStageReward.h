#pragma once

#include "engine/animation/Tweener.h"
#include "puzzle/database/PuzzleRewardType.h"
#include "shell/framework/PopupBase.h"

namespace Engine {
class Animation;
class Label;
} // namespace Engine
class NumberPlusActor;

// The popup through which every gift of hints or coins reaches the player. Set credits the gift at once; the box that
// opens and the icons that fly to the counter are only for show, and the popup then closes itself.
class PanelHintStageReward : public PopupBase {
public:
    enum class Mode { Bonus, Purchase };
    enum class GiftBoxType { Normal, Bronze, Silver, Gold, Star };
    // Each has the value of its gift box.
    enum class DailyClearType { Step1 = 1, Step2, AllClear };

    // Opens the popup with this gift. False when it is busy with another: nothing is credited, and `onEnd` runs at once
    // instead of when it closes.
    static bool Give(PuzzleRewardType rewardType, int rewardNum, const Action& onEnd = {}, Mode mode = Mode::Bonus);

    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;
    bool CanClose() const override { return false; }

    // Call one of these as soon as the popup has been opened.
    void Set(PuzzleRewardType rewardType, int rewardNum, Mode mode, GiftBoxType boxType = GiftBoxType::Normal);
    void SetDailyReward(PuzzleRewardType rewardType, int rewardNum, DailyClearType clearType);

    static int GetCurItemCount(PuzzleRewardType rewardType);

private:
    enum class ActStep { Step_0, Step_1 };

    // One icon: it springs from the box to its place in scene data, then shrinks into the counter.
    class Reward {
    public:
        Reward(Engine::SceneObject& root, const Engine::SceneObject& endTarget, Action onActEnd);

        void SetActive(bool active) const;
        void Play(PuzzleRewardType rewardType) const;
        float GetTweenEndingTime() const;

    private:
        Engine::Handle<Engine::SceneObject> root;
        Engine::Handle<Engine::SceneObject> hint;
        Engine::Handle<Engine::SceneObject> coin;
        Engine::Handle<Engine::TweenPosition> tweenStart;
        Engine::Handle<Engine::TweenPosition> tweenEnd;
        Engine::Handle<Engine::TweenScale> tweenStartScale;
        Engine::Handle<Engine::TweenScale> tweenEndScale;
    };

    static constexpr float TWEEN_DELAY = 0.1f;

    void DeclareFields(Engine::Fields& fields) override;
    void OnFinishOpening() override;

    void SetGiftBox(GiftBoxType boxType);
    void SetMode(Mode mode);
    void Credit() const;
    void SetStep(ActStep step);
    Engine::Routine PlayIcons(int count);
    void SetClosingTimer(int iconCount);
    void OnRewardActEnd();

    Engine::Handle<NumberPlusActor> hintNumActor;
    std::vector<Engine::Handle<Engine::Animation>> actSteps;
    Engine::Handle<Engine::SceneObject> rewardEndTarget;
    std::vector<Engine::Handle<Engine::SceneObject>> rewardList;
    Engine::Handle<Engine::Label> lblRewardCount;
    std::vector<Engine::Handle<Engine::SceneObject>> modes;
    Engine::Handle<Engine::SceneObject> rewardHint;
    Engine::Handle<Engine::SceneObject> rewardCoin;
    Engine::Handle<Engine::SceneObject> receiveBtnMarkHint;
    Engine::Handle<Engine::SceneObject> receiveBtnMarkCoin;
    std::vector<Engine::Handle<Engine::SceneObject>> closedBoxes;
    std::vector<Engine::Handle<Engine::SceneObject>> openedBoxes;

    std::vector<Reward> rewards;
    // What the counter has still to add, and how much of it each icon brings.
    int remainHintNumForAct = 0;
    int hintNumPerReward = 0;
    int rewardNum = 0;
    PuzzleRewardType rewardType = PuzzleRewardType::Hint;
    Engine::Task actRoutine;
};
