#pragma once

#include "foundation/events/EventBus.h"
#include "puzzle/database/PuzzleRewardType.h"
#include "puzzle/stages/GameClearResult.h"
#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
}
class RewardAdButton;
class SoundTriggerPlay;

// What the clear popups of both modes share: the grade, the bonus for a video, and an opening act that a tap skips.
// The music is paused and the buttons are hidden until the act ends.
class PanelClearBase : public PopupBase {
public:
    // Gets the popup's type, and whether the player watched the bonus video on it.
    using ButtonAction = std::function<void(PopupType, bool)>;

    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;
    void Close(bool tween) override;
    void OnBackKey() override { OnClickByAndroidBackButton(); }

    // Skips the opening act; after it, goes on to the next stage.
    void OnClickByAndroidBackButton();

protected:
    using Tweens = std::vector<Engine::Handle<Engine::Tweener>>;

    void DeclareFields(Engine::Fields& fields) override;

    // Starts the opening act, which the derived popup ends through OnOpeningActEnd.
    void Set(int totalMove, Tarnex::GameClearResult result, Action onOpeningActEnd, ButtonAction onClickNext);

    virtual bool IsNextLocked() const = 0;
    virtual bool IsButtonsDisabled() const = 0;
    // Brings the opening act to its end state at once.
    virtual void SkipAct() = 0;
    virtual void SetButtonsActive(bool enabled);
    virtual void StopAllSound() {}
    // Subscribed while the popup is open.
    virtual void OnGameEvent_NoParam(GameEventType type);
    virtual void OnGameEvent(GameEventType type, const EventParam& param);

    void PlayOpeningActEndTimer(Tarnex::GameClearResult result, float endTime);
    void StopOpeningActEndTimer() { openingActEndTimer.Stop(); }
    void OnOpeningActEnd();
    void SetSkipButtonActive(bool active);
    void OnClick_PlayerSelect() const;

    static Engine::Routine DoAfterDelay(float delay, Action action);
    static void PlayTween(Engine::Tweener& tween);
    static void PlayTweens(const Tweens& tweens);
    // Leaves the tween disabled, at its end value.
    static void SkipTween(Engine::Tweener& tween);
    static void SkipTweens(const Tweens& tweens);
    // Until the last of them ends, delays included.
    static float GetTweenDuration(const Tweens& tweens);

    static void PlaySound(const SoundTriggerPlay& sound);
    static void PlaySoundWithoutDelay(const SoundTriggerPlay& sound);
    static void StopSound(const SoundTriggerPlay& sound);

    bool watchAds = false;

private:
    void SetResult(Tarnex::GameClearResult result);
    void SetMove(int totalMove);
    void OnClick_Next();
    void OnClick_ActSkip();
    void OnClick_AD(PuzzleRewardType rewardType);
    static void GrantVideoBonus(PuzzleRewardType rewardType);

    // lblMove and the two captions may be absent.
    Engine::Handle<Engine::Label> lblResult;
    Engine::Handle<Engine::Label> lblMove;
    Engine::Handle<Engine::UiButton> btnNext;
    Engine::Handle<Engine::SceneObject> nextButtonDesc;
    Engine::Handle<Engine::UiButton> btnActSkip;
    Engine::Handle<Engine::UiButton> btnInven;
    Engine::Handle<Engine::SceneObject> clearDesc;
    Engine::Handle<Engine::UiButton> btnBuyPlayer;
    Engine::Handle<RewardAdButton> btnReward;

    Action onOpeningActEnd;
    ButtonAction onClickNext;
    bool lockNextButton = false;
    Engine::Task openingActEndTimer;
};
