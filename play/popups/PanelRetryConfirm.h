#pragma once

#include "shell/framework/PopupBase.h"

class RewardAdButton;

// Asks before a stage starts again, and offers instead to take some moves off the count for a video. The stage hears
// the answer as the event TryRetry or TryMoveReward.
class PanelRetryConfirm : public PopupBase {
public:
    // For the opener: false when the retry is confirmed, true when the video was watched. Closing clears it.
    std::function<void(bool watchedVideo)> onRetry;

    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;
    void Close(bool tween) override;

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_Ok();
    void OnClick_MoveMinus();
    void OnVideoWatched();

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::UiButton> btnOK;
    Engine::Handle<Engine::UiButton> btnOK_Daily;
    Engine::Handle<RewardAdButton> btnMoveMinus;
    Engine::Handle<Engine::SceneObject> modeNormal;
    Engine::Handle<Engine::SceneObject> modeDaily;
};
