/*
 * Draws the player's clears as a share of the number that earns a bonus, on two bars and a
 * percentage label. Set puts both bars at one share; Act then leaves the first where it is and
 * moves the second on to the stored count. Set therefore comes before Act, which starts from the
 * first bar. While active, it also follows the events that may leave the gauge out of date.
 */
#include "play/clear/ClearBonusView.h"

#include "engine/animation/Tween.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

#include <cmath>

static const Engine::Registration<ClearBonusView> registration;

namespace {

float ShareOfBonus(int clears) {
    // Divided as floats: 3 clears of 12 give 0.25, where whole numbers would give 0.
    return static_cast<float>(clears) / static_cast<float>(GameManager::instance->GetClearCountForReward());
}

} // namespace

void ClearBonusView::DeclareFields(Engine::Fields& fields) {
    fields.Add("gaugeBefore", gaugeBefore);
    fields.Add("gaugeAfter", gaugeAfter);
    fields.Add("lblGauge", lblGauge);
    fields.Add("rewardSpin", rewardSpin);
    fields.Add("rewardCushion", rewardCushion);
}

void ClearBonusView::OnActivated() {
    EventBus::Subscribe(this, &ClearBonusView::OnGameEvent_NoParam);
    EventBus::Subscribe(this, &ClearBonusView::OnGameEvent);
}

void ClearBonusView::OnDeactivated() {
    EventBus::Unsubscribe(this, &ClearBonusView::OnGameEvent_NoParam);
    EventBus::Unsubscribe(this, &ClearBonusView::OnGameEvent);
}

void ClearBonusView::Set(int value) {
    SetStarGauge(*gaugeBefore, value);
    SetStarGauge(*gaugeAfter, value);
}

void ClearBonusView::Act(float duration, Action onEnd) {
    // Kept in a member so that SkipAct can reach it as well as the tween.
    this->onEnd = std::move(onEnd);
    SetGaugeText(gaugeBefore->Value());
    Engine::Tween::Value(
        &Object(), gaugeBefore->Value(), ShareOfBonus(UserStorage::GetClearCount()),
        [this](float value) { OnUpdateTweenStarGauge(value); },
        {.seconds = duration, .name = TWEEN_NAME, .onComplete = [this] { OnCompleteTweenStarGauge(); }});
}

// The tween is stopped first, so that no later step moves the bar back from its end.
void ClearBonusView::SkipAct() {
    Engine::Tween::Stop(TWEEN_NAME);
    OnCompleteTweenStarGauge();
}

void ClearBonusView::SetRewardImage() {
    const int rewardID = UserStorage::ClearBonusRewardID;
    // One ID serves both prizes: a special value means the wheel, and any other names the
    // cushion's picture.
    const bool spin = rewardID == Constants::CLEAR_BONUS_REWARD_SPIN;
    rewardSpin->SetActive(spin);
    rewardCushion->Show(!spin);
    if (!spin)
        rewardCushion->SetPictureNamed(fmt::format(Constants::SPRITE_NAME_FORMAT_CUSHION, rewardID));
}

void ClearBonusView::SetStarGauge(Engine::ProgressBar& bar, int value) {
    bar.SetValue(ShareOfBonus(value));
}

void ClearBonusView::SetGaugeText(float value) {
    // Rounded to the nearest whole: a share of 2/3 reads "67%".
    lblGauge->SetText(fmt::format("{}%", std::lrint(value * 100.0)));
}

void ClearBonusView::OnUpdateTweenStarGauge(float value) {
    gaugeAfter->SetValue(value);
    // Read back from the bar, so that the label agrees with what the bar holds.
    SetGaugeText(gaugeAfter->Value());
}

void ClearBonusView::OnCompleteTweenStarGauge() {
    // The stored count is read again, so a finished and a skipped act end on the same figure.
    OnUpdateTweenStarGauge(ShareOfBonus(UserStorage::GetClearCount()));
    Engine::Call(onEnd);
}

void ClearBonusView::OnGameEvent_NoParam(GameEventType type) {
    if (type == GameEventType::OnChangeClearCount)
        Set(UserStorage::GetClearCount());
}

void ClearBonusView::OnGameEvent(GameEventType type, const EventParam& param) {
    if (type != GameEventType::ClosePanel)
        return;
    // After either of these popups both bars return to the stored count.
    if (const auto closed = param.As<PopupType>();
        closed == PopupType::starReward || closed == PopupType::itemRewardConfirm)
        Set(UserStorage::GetClearCount());
}
