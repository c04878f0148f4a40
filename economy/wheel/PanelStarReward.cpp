/*
 * Runs up to two prize wheels in turn. Opening shows the normal wheel and spins it after a short
 * delay; the player stops it, and the prize popup carries the callback that brings up the ad wheel
 * with its video and close buttons. A completed video spins that wheel, whose own callback closes
 * the popup. The callback handed to Play is thus what moves the popup from one stage to the next.
 */
#include "economy/wheel/PanelStarReward.h"

#include "economy/wheel/SpinWheel.h"
#include "engine/animation/Tweener.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "foundation/timing/TaskUtil.h"
#include "platform/ads/AdButton.h"
#include "platform/trace/Vendor.h"
#include "play/reward/PanelHintStageReward.h"
#include "shell/manager/GameManager.h"

namespace {

const Engine::Registration<PanelStarReward> registration;
const Engine::Registration<PanelStarReward::SpinWheelInfo> wheelRegistration;

constexpr float FIRST_SPIN_DELAY = 0.5f;
// Longer than the wind-up, so the wheel is turning freely by the time that it can be stopped.
constexpr float STOP_BUTTON_DELAY = 1;

} // namespace

void PanelStarReward::SpinWheelInfo::DeclareFields(Engine::Fields& fields) {
    fields.Add("spinWheel", spinWheel);
    fields.Add("widStopSpin", widStopSpin);
    fields.Add("btnStopSpin", btnStopSpin);
    fields.Add("widReceive", widReceive);
}

void PanelStarReward::SpinWheelInfo::Init() {
    spinWheel->Init();
    btnStopSpin->onClick = [this] { OnClick_Stop(); };
}

void PanelStarReward::SpinWheelInfo::SetShown(bool shown) {
    // The stop button stays hidden here, and Play brings it up once the wheel has had time to get
    // going.
    spinWheel->Show(shown);
    widStopSpin->Hide();
    if (widReceive)
        widReceive->Hide();
}

void PanelStarReward::SpinWheelInfo::Play(Action onRewardEnd) {
    // Stored because it is needed only after the wheel has been stopped and a prize chosen.
    this->onRewardEnd = std::move(onRewardEnd);
    spinWheel->Play();
    // Captures the button's handle alone, as the delayed call needs nothing else of this object.
    TaskUtil::DelayCall(STOP_BUTTON_DELAY, [stop = widStopSpin] { stop->Show(); });
}

void PanelStarReward::SpinWheelInfo::OnClick_Stop() {
    // Hidden at once, so that a second press cannot ask for another prize while the wheel is
    // settling.
    widStopSpin->Hide();
    spinWheel->SelectRandomly([this](int itemID, int itemCount) {
        GameManager::instance->PlaySound(SOUND_SPIN_END);
        // Kept in fields because OnClick_Receive takes no arguments, so they have to be set before
        // it is called.
        rewardItemID = itemID;
        rewardItemCount = itemCount;
        OnClick_Receive();
    });
}

void PanelStarReward::SpinWheelInfo::OnClick_Receive() {
    // Were it to wait for a popup that did not open, the player would be left with no button at all.
    auto* popup = GameManager::instance->OpenPopupOrGoOn<PanelHintStageReward>(PopupType::hintStageReward, onRewardEnd);
    if (popup) {
        // The wheel's item ids are used directly as PuzzleRewardType values, so the two numberings
        // have to agree.
        popup->Set(static_cast<PuzzleRewardType>(rewardItemID), rewardItemCount, PanelHintStageReward::Mode::Bonus,
                   PanelHintStageReward::GiftBoxType::Star);
    }
}

void PanelStarReward::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnAd", btnAd);
    fields.Add("widBtnAd", widBtnAd);
    fields.Add("btnClose", btnClose);
    fields.Add("widBtnClose", widBtnClose);
    fields.Add("spinWheelInfos", spinWheelInfos);
}

void PanelStarReward::Init(PopupType type) {
    PopupBase::Init(type);
    for (const auto& wheel : spinWheelInfos)
        wheel->Init();
    twCloseBTN = widBtnClose->Get<Engine::Tweener>();
    btnAd->onCompleteAD = [this](bool success) { OnCompleteAD(success); };
    btnAd->adLocation = AdLocation::spin;
    btnClose->onClick = [this] { OnClick_Close(); };
}

void PanelStarReward::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    // Hiding the close button also makes CanClose false, which holds the popup open until the
    // first prize has been dealt with.
    ShowOfferButtons(false);
    SetSpinWheel(SpinWheelType::normal);
    CallAfter(FIRST_SPIN_DELAY, [this] { Wheel(SpinWheelType::normal).Play([this] { OfferAdWheel(); }); });
}

bool PanelStarReward::CanClose() const {
    // The button's visibility is the only record of the stage, so whatever shows or hides it also
    // decides whether the popup may close.
    return widBtnClose->IsActive();
}

void PanelStarReward::PlayTween(Engine::Tweener& tween) {
    tween.Restart();
}

void PanelStarReward::StopTween(Engine::Tweener& tween) {
    tween.SetEnabled(false);
}

// A developer's extra spin. It drops what should follow the first one, and so would leave a player with no way out.
void PanelStarReward::OnUpdate() {
    if (GameManager::instance->Cheat() && Engine::Input::KeyWentDown(Engine::Input::Key::Digit9))
        Wheel(SpinWheelType::normal).Play({});
}

PanelStarReward::SpinWheelInfo& PanelStarReward::Wheel(SpinWheelType type) const {
    // The enum value is the index: normal is 0 and ad is 1. A list with too few wheels makes at()
    // throw.
    return *spinWheelInfos.at(static_cast<std::size_t>(type));
}

void PanelStarReward::SetSpinWheel(SpinWheelType type) {
    // Hides them all first, so that one wheel is left showing whichever was there before.
    for (const auto& wheel : spinWheelInfos)
        wheel->SetShown(false);
    Wheel(type).SetShown(true);
}

void PanelStarReward::ShowOfferButtons(bool shown) {
    widBtnAd->SetActive(shown);
    widBtnClose->SetActive(shown);
}

void PanelStarReward::OfferAdWheel() {
    SetSpinWheel(SpinWheelType::ad);
    ShowOfferButtons(true);
    PlayTween(*twCloseBTN);
}

void PanelStarReward::OnCompleteAD(bool success) {
    // A video that was not completed leaves both buttons up, so the player can try again or close.
    if (!success)
        return;
    EventBus::Dispatch(GameEventType::AD_END, "StarReward");
    // Taken away before the spin, so that the popup cannot be closed or a second video started
    // while a prize is due.
    ShowOfferButtons(false);
    Wheel(SpinWheelType::ad).Play([this] { CloseSelf(); });
    Vendor::TraceEvent(TraceEvent::lottery_reward, {{"claimed", 1}});
}

void PanelStarReward::OnClick_Close() {
    CloseSelf();
    Vendor::TraceEvent(TraceEvent::lottery_reward, {{"claimed", 0}});
}
