/*
 * Puts a retry to the player, with a video for fewer moves as the other way out. Both answers go
 * two ways: to the opener through onRetry and to the event bus. Because closing drops onRetry, the
 * handlers call it before CloseSelf.
 */
#include "play/popups/PanelRetryConfirm.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "foundation/settings/Constants.h"
#include "platform/ads/RewardAdButton.h"
#include "platform/ads/RewardVideo.h"
#include "shell/framework/GlobalData.h"

static const Engine::Registration<PanelRetryConfirm> registration;

void PanelRetryConfirm::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("btnOK", btnOK);
    fields.Add("btnOK_Daily", btnOK_Daily);
    fields.Add("btnMoveMinus", btnMoveMinus);
    fields.Add("modeNormal", modeNormal);
    fields.Add("modeDaily", modeDaily);
}

void PanelRetryConfirm::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
    // Both modes have an OK button of their own, with the same effect.
    btnOK->onClick = btnOK_Daily->onClick = [this] { OnClick_Ok(); };
    // The reward type handed back is ignored; what the video earns is settled in OnVideoWatched.
    btnMoveMinus->Init(PuzzleRewardType::Hint, [this](PuzzleRewardType) { OnClick_MoveMinus(); });
}

void PanelRetryConfirm::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    // Chosen at each opening, since the current level can differ from the last time.
    const bool daily = GlobalData::CurLevelID == Constants::LEVEL_ID_DAILY;
    modeNormal->SetActive(!daily);
    modeDaily->SetActive(daily);
}

void PanelRetryConfirm::Close(bool tween) {
    PopupBase::Close(tween);
    // The callback captures its opener, so it is not kept beyond the closing it was set for.
    onRetry = nullptr;
}

void PanelRetryConfirm::OnClick_Ok() {
    EventBus::Dispatch(GameEventType::ClickIngameButton, "Retry");
    EventBus::Dispatch(GameEventType::TryRetry);
    Engine::Call(onRetry, false);
    CloseSelf();
}

void PanelRetryConfirm::OnClick_MoveMinus() {
    PlayRewardVideo("MoveReward", AdLocation::unknown, [this] { OnVideoWatched(); });
}

void PanelRetryConfirm::OnVideoWatched() {
    Engine::Call(onRetry, true);
    CloseSelf();
    // Sent last, after the opener has had its callback and this popup has been closed.
    EventBus::Dispatch(GameEventType::TryMoveReward);
}
