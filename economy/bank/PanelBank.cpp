/*
 * Runs the bank's popup from opening to landing. Open takes one of two paths: a full bank fills
 * its gauge, offers the coins and keeps the close button hidden until they are claimed, while any
 * other counts down its window. Claiming empties the record and brings up the video offer. Close
 * normally starts a flight to the bank button, and the popup counts as closed only when
 * OnEndCloseAct has run. The flag `flying` marks the time between, in which a new opening or the
 * end of the clear popup can cut the flight short.
 */
#include "economy/bank/PanelBank.h"

#include "economy/bank/Bank.h"
#include "economy/bank/BankButton.h"
#include "engine/animation/Tween.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiButton.h"
#include "platform/ads/RewardAdButton.h"
#include "platform/ads/RewardVideo.h"
#include "play/reward/PanelHintStageReward.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/manager/GameManager.h"

namespace {

const Engine::Registration<PanelBank> registration;

constexpr const char* MOVE_TWEEN = "BankMoveTween";
constexpr const char* SCALE_TWEEN = "BankScaleTween";
constexpr float CHECK_SECONDS = 0.5f;
constexpr float FILL_PER_FRAME = 0.01f;
constexpr float FULL_PAUSE_SECONDS = 0.1f;

void ResetRecord() {
    UserStorage::BankRewardToReceive = false;
    Bank::StartAfresh();
}

std::string RemainingTimeText(int seconds) {
    // Splits off whole days and leaves the rest to the clock: 2 * DT_DAY + 5 seconds give 2 days
    // and a clock of 5 seconds. Under one day the clock stands alone.
    const int days = seconds / TimeUtil::DT_DAY;
    const std::string clock = TimeUtil::ConvertTime(seconds % TimeUtil::DT_DAY);
    return days > 0 ? fmt::format("{0}{1} {2}", days, Engine::Localization::Get("QJ_UI_0176"), clock) : clock;
}

} // namespace

void PanelBank::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("btnReward", btnReward);
    fields.Add("rewardBtnOff", rewardBtnOff);
    fields.Add("btnAdReward", btnAdReward);
    fields.Add("remainTimeRoot", remainTimeRoot);
    fields.Add("lblRemainTime", lblRemainTime);
    fields.Add("lblRewardCondition", lblRewardCondition);
    fields.Add("lblConditionState", lblConditionState);
    fields.Add("conditionBar", conditionBar);
    fields.Add("conditionFill", conditionFill);
    fields.Add("rewardActBG", rewardActBG);
    fields.Add("backDrop", backDrop);
    fields.Add("flightBend", flightBend);
}

void PanelBank::Init(PopupType type) {
    PopupBase::Init(type);
    // Taken before any flight has moved the popup; OnEndCloseAct puts it back here.
    posOrigin = Object().Position();
    CloseOnClick(*btnClose);
    btnReward->onClick = [this] { OnClick_Reward(); };
    btnAdReward->Init(PuzzleRewardType::Coin, [this](PuzzleRewardType) { OnClick_AD(); });
    btnAdReward->SetCountCoin(AD_REWARD_COUNT);
    closeMoveTarget = Engine::Scene::Root().GetBelow<BankButton>(Engine::Search::All).Object();
    EventBus::Subscribe(this, &PanelBank::OnGameEvent);
}

void PanelBank::Open(Action onFinishOpening, Action onClose) {
    // The screen is free during the flight, so the bank may be asked for again before it has landed.
    if (flying)
        OnEndCloseAct();
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    // A caller that wants `noAct` has to set it after Open, which overwrites it here.
    closeMode = CloseMode::act;
    lblRewardCondition->SetKey("QJ_UI_0172", Constants::PERFECT_COUNT_FOR_REWARD);
    // The popup is reused, so the buttons and the backdrop go back to their state before a claim
    // or a flight.
    btnAdReward->Hide();
    rewardActBG->Hide();
    backDrop->Show();
    btnReward->Hide();
    rewardBtnOff->Show();
    SetPerfectGauge();

    const bool full = Bank::IsFull();
    btnClose->Show(!full);
    remainTimeRoot->SetActive(!full);
    if (full) {
        // Stays set until ResetRecord clears it with the claim, so it outlasts a bank left
        // unclaimed.
        UserStorage::BankRewardToReceive = true;
        StartRoutine(ActFullGauge());
    } else {
        remainTimer = StartRoutine(CheckRemainTime());
    }
}

void PanelBank::SetPerfectGauge() {
    Bank::ShowCount(UserStorage::PerfectNumInTime, *lblConditionState, *conditionBar);
    conditionFill->color = Bank::IsFull() ? GAUGE_COLOR_FULL : GAUGE_COLOR_NORMAL;
}

Engine::Routine PanelBank::ActFullGauge() {
    // The bank is already full, so the colour that SetPerfectGauge gave it is taken back until the
    // gauge has filled.
    conditionFill->color = GAUGE_COLOR_NORMAL;
    for (int frame = 0; frame * FILL_PER_FRAME < 1; ++frame) {
        // Only the last clear is played, from one below the full count up to it, in 100 steps of
        // one frame. The label drops the fraction, so it changes only with SetPerfectGauge below.
        Bank::ShowCount(Constants::PERFECT_COUNT_FOR_REWARD - 1 + frame * FILL_PER_FRAME, *lblConditionState,
                        *conditionBar);
        co_await Engine::NextFrame;
    }
    SetPerfectGauge();
    co_await Engine::Seconds(FULL_PAUSE_SECONDS);
    btnReward->Show();
    rewardBtnOff->Hide();
    rewardActBG->Show();
}

// Loops until Close stops it, and checks twice a second. A window that ends while the popup is
// open is replaced by a new one, and the gauge is drawn again with the count at 0.
Engine::Routine PanelBank::CheckRemainTime() {
    for (;;) {
        if (!Bank::RemainingSeconds()) {
            ResetRecord();
            SetPerfectGauge();
        }
        lblRemainTime->SetText(RemainingTimeText(Bank::RemainingSeconds().value_or(0)));
        co_await Engine::Seconds(CHECK_SECONDS);
    }
}

void PanelBank::OnClick_Reward() {
    PanelHintStageReward::Give(PuzzleRewardType::Coin, REWARD_COUNT, [this] {
        btnReward->Hide();
        rewardBtnOff->Hide();
        btnAdReward->Show();
        // CanClose goes by this button, so showing it is what lets the player leave a full bank.
        btnClose->Show();
    });
    // Outside the callback, so the record is emptied without waiting for the reward to be shown.
    ResetRecord();
}

void PanelBank::OnClick_AD() {
    PlayRewardVideo("bank", AdLocation::unknown, [this] {
        PanelHintStageReward::Give(PuzzleRewardType::Coin, AD_REWARD_COUNT);
        // One video for each opening; Open hides the offer and only a new claim brings it back.
        btnAdReward->Hide();
    });
}

bool PanelBank::CanClose() const {
    return btnClose->Object().IsActive();
}

void PanelBank::Close(bool) {
    // First, so that the countdown cannot go on behind a popup that is flying or closed.
    remainTimer.Stop();
    if (closeMode == CloseMode::noAct) {
        OnEndCloseAct();
        return;
    }
    flying = true;
    // Frees the screen for the length of the flight. The base class closes the popup only on
    // landing.
    GameManager::instance->CloseBlock();
    backDrop->Hide();
    Engine::Tween::MoveAlong(
        Object(), GetClosePath(),
        {.seconds = DURATION_CLOSE, .ease = Engine::Ease::outQuad, .name = MOVE_TWEEN, .onComplete = [this] {
             OnEndCloseAct();
         }});
    Engine::Tween::ScaleTo(Object(), Engine::Vec3(0),
                           {.seconds = DURATION_CLOSE, .ease = Engine::Ease::outQuad, .name = SCALE_TWEEN});
}

std::vector<Engine::Vec3> PanelBank::GetClosePath() const {
    const Engine::Vec3 from = Object().Position();
    const Engine::Vec3 to = closeMoveTarget->Position();
    // The direction to the target, turned a quarter to the left. From (0, 0) to (0, -10) it is (1,
    // 0), so a bend of 2 moves the middle point from (0, -5) to (2, -5).
    const Engine::Vec3 left = glm::normalize(Engine::Vec3(from.y - to.y, to.x - from.x, 0));
    return {from, (from + to) / 2.0f + left * flightBend, to};
}

void PanelBank::OnEndCloseAct() {
    // Cleared before the base class closes the popup, so that an event or a new opening during
    // that call does not land it a second time.
    flying = false;
    // Both tweens must stop before the position and the scale are restored, or one cut short would
    // go on moving the popup.
    Engine::Tween::Stop(MOVE_TWEEN);
    Engine::Tween::Stop(SCALE_TWEEN);
    Object().SetPosition(posOrigin);
    Object().SetLocalScale(Engine::Vec3(1));
    // Last, since the close action may open the bank again.
    PopupBase::Close(false);
}

void PanelBank::OnGameEvent(GameEventType type, const EventParam& param) {
    // The flight does not outlast the clear popup: when that one closes, the bank lands at once.
    if (flying && type == GameEventType::ClosePanel && param.As<PopupType>() == PopupType::clear)
        OnEndCloseAct();
}
