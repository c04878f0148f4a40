/*
 * Lets the player pay for a hint from the stock or with a video, and reports the choice through
 * one of two callbacks. Init wires the buttons once; Set then supplies the callbacks and picks the
 * mode to show. The mode is worked out again whenever the hint count changes while the popup
 * listens.
 */
#include "play/hint/PanelHint.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "platform/ads/RewardAdButton.h"
#include "platform/ads/RewardVideo.h"
#include "platform/trace/Vendor.h"
#include "play/hint/HintButton.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PanelHint> registration;

void PanelHint::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnCancel", btnCancel);
    fields.Add("btnOK", btnOK);
    fields.Add("btnShop", btnShop);
    fields.Add("normalRewardButton", normalRewardButton);
    fields.Add("noHintRewardButton", noHintRewardButton);
    fields.Add("onlyAdRewardButton", onlyAdRewardButton);
    fields.Add("modeNormal", modeNormal);
    fields.Add("modeNoHint", modeNoHint);
    fields.Add("modeOnlyAD", modeOnlyAD);
}

void PanelHint::Init(PopupType type) {
    PopupBase::Init(type);
    EventBus::Subscribe(this, &PanelHint::OnGameEvent);
    CloseOnClick(*btnCancel);
    btnOK->onClick = [this] { OnClick_OK(); };
    btnShop->onClick = [] { GameManager::instance->OpenPopup(PopupType::shop); };
    btnShop->Hide();
    // The three video buttons belong to different modes but share one handler, so the reward path
    // is the same whichever is visible.
    for (const auto& button : {normalRewardButton, noHintRewardButton, onlyAdRewardButton})
        button->Init(PuzzleRewardType::Hint, [this](PuzzleRewardType rewardType) { OnClick_AD(rewardType); });
}

void PanelHint::Set(Action onClickOk, Action onReward) {
    this->onClickOk = std::move(onClickOk);
    this->onReward = std::move(onReward);
    SetMode();
}

// The stock has to cover what the current stage asks: if it asks for 2, a stock of 1 leaves just
// the video.
bool PanelHint::CanHintUse() {
    return UserStorage::Hint >= GameManager::instance->GetHintCountForUseInCurrentStage();
}

void PanelHint::OnGameEvent(GameEventType type) {
    if (type == GameEventType::ChangeHintCount)
        SetMode();
}

// Exactly one of modeNormal and modeOnlyAD is active afterwards. The daily puzzle gets the video
// mode however large the stock is.
void PanelHint::SetMode() {
    const bool videoOnly = HintButton::IsDailyPuzzle() || !CanHintUse();
    modeNormal->SetActive(!videoOnly);
    modeNoHint->Hide();
    modeOnlyAD->SetActive(videoOnly);
}

void PanelHint::OnClick_OK() {
    CloseSelf();
    Engine::Call(onClickOk);
}

void PanelHint::OnClick_AD(PuzzleRewardType rewardType) {
    // Nothing is granted here; the popup stays open until the callback arrives.
    PlayRewardVideo("hint", AdLocation::hint, [this, rewardType] { OnVideoWatched(rewardType); });
}

void PanelHint::OnVideoWatched(PuzzleRewardType rewardType) {
    Vendor::TraceRewardEvent(TraceEvent::click_hint_rv, rewardType);
    CloseSelf();
    Engine::Call(onReward);
}
