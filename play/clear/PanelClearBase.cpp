/*
 * Runs what clear popups have in common, from opening to the choice of the next stage. Open pauses
 * the music and subscribes to events; Set then stores the callbacks, offers the skip button and
 * holds the other buttons back. PlayOpeningActEndTimer schedules OnOpeningActEnd, which swaps the
 * buttons, brings the music back and tells the caller. A skip cancels that timer and hands over to
 * the derived SkipAct. The next button is further ruled by a cached lock, which is read in Set and
 * again when a level unlocks.
 */
#include "play/clear/PanelClearBase.h"

#include "engine/animation/Tweener.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/components/SoundTriggerPlay.h"
#include "platform/ads/RewardAdButton.h"
#include "platform/ads/RewardVideo.h"
#include "platform/trace/Vendor.h"
#include "play/reward/PanelHintStageReward.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

namespace {

constexpr float MUSIC_FADE_OUT_SECONDS = 0.1f;
constexpr float MUSIC_FADE_IN_SECONDS = 3;

constexpr std::string_view MOVES_KEY = "QJ_UI_0017";
// From good to perfect.
constexpr std::string_view GRADE_KEYS[] = {"QJ_UI_0041", "QJ_UI_0020", "QJ_UI_0067", "QJ_UI_0042"};

// Any type other than Coin is tagged as a hint.
std::string AdTag(PuzzleRewardType rewardType) {
    return rewardType == PuzzleRewardType::Coin ? "clear_Coin" : "clear_Hint";
}

} // namespace

void PanelClearBase::DeclareFields(Engine::Fields& fields) {
    fields.Add("lblResult", lblResult);
    fields.Add("lblMove", lblMove);
    fields.Add("btnNext", btnNext);
    fields.Add("nextButtonDesc", nextButtonDesc);
    fields.Add("btnActSkip", btnActSkip);
    fields.Add("btnInven", btnInven);
    fields.Add("clearDesc", clearDesc);
    fields.Add("btnBuyPlayer", btnBuyPlayer);
    fields.Add("btnReward", btnReward);
}

void PanelClearBase::Init(PopupType type) {
    PopupBase::Init(type);
    btnReward->Init([this](PuzzleRewardType rewardType) { OnClick_AD(rewardType); });
    btnNext->onClick = [this] { OnClick_Next(); };
    btnActSkip->onClick = [this] { OnClick_ActSkip(); };
    btnInven->onClick = [] {
        GameManager::instance->OpenPopup(PopupType::inventory);
        Vendor::TraceStageEvent(TraceEvent::click_cat_buttonpass_str);
    };
}

void PanelClearBase::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    btnReward->Show();
    btnReward->SetRewardType(PuzzleRewardType::Random);
    GameManager::instance->PauseBgm(MUSIC_FADE_OUT_SECONDS);
    EventBus::Subscribe(this, &PanelClearBase::OnGameEvent_NoParam);
    // OnGameEvent is virtual, so subscribing through the base pointer still reaches a derived
    // override.
    EventBus::Subscribe(this, &PanelClearBase::OnGameEvent);
}

void PanelClearBase::Close(bool tween) {
    PopupBase::Close(tween);
    EventBus::Unsubscribe(this, &PanelClearBase::OnGameEvent_NoParam);
    EventBus::Unsubscribe(this, &PanelClearBase::OnGameEvent);
}

void PanelClearBase::Set(int totalMove, Tarnex::GameClearResult result, Action onOpeningActEnd,
                         ButtonAction onClickNext) {
    // Cleared so that a video watched on an earlier showing is not reported to onClickNext for
    // this one.
    watchAds = false;
    this->onOpeningActEnd = std::move(onOpeningActEnd);
    this->onClickNext = std::move(onClickNext);
    // SetButtonsActive and OnClick_Next read this cached answer instead of asking the derived
    // popup again, so it has to be fresh before either of them matters.
    lockNextButton = IsNextLocked();
    SetSkipButtonActive(true);
    SetButtonsActive(false);
    SetResult(result);
    SetMove(totalMove);
}

void PanelClearBase::SetResult(Tarnex::GameClearResult result) {
    // Results count from 1, so 1 takes the first key and 4 the last. A result of 0 wraps round to
    // the largest size_t, fails the range check and blanks the label, as does anything above 4.
    const std::size_t grade = static_cast<std::size_t>(result) - 1;
    if (grade < std::size(GRADE_KEYS))
        lblResult->SetKey(GRADE_KEYS[grade]);
    else
        lblResult->SetText("");
}

void PanelClearBase::SetMove(int totalMove) {
    if (lblMove)
        lblMove->SetTextFrom(
            [totalMove] { return fmt::format("{}: {}", Engine::Localization::Get(MOVES_KEY), totalMove); });
}

void PanelClearBase::SetButtonsActive(bool enabled) {
    btnInven->Show(enabled);
    // A locked next button stays hidden even when the rest are shown, and its caption goes with
    // it.
    btnNext->Show(enabled && !lockNextButton);
    if (nextButtonDesc)
        nextButtonDesc->SetActive(enabled && !lockNextButton);
    // The caption works the other way round: it is seen while the buttons are not.
    if (clearDesc)
        clearDesc->SetActive(!enabled);
}

void PanelClearBase::SetSkipButtonActive(bool active) {
    btnActSkip->Show(active);
}

void PanelClearBase::PlayOpeningActEndTimer(Tarnex::GameClearResult /*result*/, float endTime) {
    // The task is kept so that a skip can cancel it before endTime, in seconds, has passed.
    openingActEndTimer = StartRoutine(DoAfterDelay(endTime, [this] { OnOpeningActEnd(); }));
}

void PanelClearBase::OnOpeningActEnd() {
    SetSkipButtonActive(false);
    SetButtonsActive(true);
    GameManager::instance->UnpauseBgm(MUSIC_FADE_IN_SECONDS);
    // Called last, so the callback finds the skip button gone and the other buttons already up.
    Engine::Call(onOpeningActEnd);
}

void PanelClearBase::OnClickByAndroidBackButton() {
    // The skip button is shown for the length of the act, so its state tells which of the two
    // actions the back key stands for.
    if (btnActSkip->IsLive())
        OnClick_ActSkip();
    else
        OnClick_Next();
}

void PanelClearBase::OnClick_ActSkip() {
    // Stopped first, or the timer would still fire later and run OnOpeningActEnd on top of
    // whatever SkipAct does to end the act.
    StopOpeningActEndTimer();
    SkipAct();
}

void PanelClearBase::OnClick_Next() {
    // Hiding the button is not enough, because the back key gets here without it.
    if (IsButtonsDisabled() || lockNextButton)
        return;
    Vendor::TraceStageEvent(TraceEvent::click_next_stage_str);
    Engine::Call(onClickNext, popupType, watchAds);
}

void PanelClearBase::OnClick_PlayerSelect() const {
    if (!IsButtonsDisabled())
        GameManager::instance->OpenPopup(PopupType::inventory);
}

void PanelClearBase::OnClick_AD(PuzzleRewardType rewardType) {
    // Hidden before the video starts, so one showing of the popup cannot ask for two bonuses.
    // Neither callback below shows it again.
    btnReward->Hide();
    PlayRewardVideo(
        AdTag(rewardType), AdLocation::stage_clear,
        [this, rewardType] {
            watchAds = true;
            GrantVideoBonus(rewardType);
        },
        [this] { watchAds = false; });
}

void PanelClearBase::GrantVideoBonus(PuzzleRewardType rewardType) {
    GameManager& manager = *GameManager::instance;
    manager.ClearClearRewardPassCount();
    Vendor::TraceRewardEvent(TraceEvent::click_clear_rv, rewardType);
    PanelHintStageReward::Give(rewardType, manager.GetRewardNumRandomly(rewardType));
}

void PanelClearBase::OnGameEvent_NoParam(GameEventType type) {
    if (type == GameEventType::OnShowAD)
        StopAllSound();
}

// An override has to call this one, or the next button will not react to an unlock.
void PanelClearBase::OnGameEvent(GameEventType type, const EventParam& /*param*/) {
    if (type == GameEventType::GetPlayerByCoin && btnBuyPlayer)
        btnBuyPlayer->Hide();
    if (type == GameEventType::OnUnlockLevel) {
        lockNextButton = IsNextLocked();
        // During the act only the lock is refreshed; the buttons wait for OnOpeningActEnd, which
        // then uses the new value.
        if (!btnActSkip->IsLive())
            SetButtonsActive(true);
    }
}

Engine::Routine PanelClearBase::DoAfterDelay(float delay, Action action) {
    return Engine::After(Engine::Seconds(delay), std::move(action));
}

void PanelClearBase::PlayTween(Engine::Tweener& tween) {
    tween.Restart();
}

void PanelClearBase::PlayTweens(const Tweens& tweens) {
    for (const auto& tween : tweens)
        PlayTween(*tween);
}

void PanelClearBase::SkipTween(Engine::Tweener& tween) {
    // The direction is set before finishing, so that a tween last played backwards also lands on
    // its forward end.
    tween.PlayForward();
    tween.Finish();
    tween.SetEnabled(false);
}

void PanelClearBase::SkipTweens(const Tweens& tweens) {
    for (const auto& tween : tweens)
        SkipTween(*tween);
}

// The tweens run side by side, so the longest counts and not the sum: 0.2 delay with 0.5 duration
// beside 0.6 with 0.3 gives 0.9. An empty list gives 0.
float PanelClearBase::GetTweenDuration(const Tweens& tweens) {
    float longest = 0;
    for (const auto& tween : tweens)
        longest = std::max(longest, tween->delay + tween->duration);
    return longest;
}

void PanelClearBase::PlaySound(const SoundTriggerPlay& sound) {
    sound.Play();
}

void PanelClearBase::PlaySoundWithoutDelay(const SoundTriggerPlay& sound) {
    sound.PlayWithoutDelay();
}

void PanelClearBase::StopSound(const SoundTriggerPlay& sound) {
    sound.Stop();
}
