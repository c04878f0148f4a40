#pragma once

#include "shell/framework/PopupBase.h"

class CustomToggle;

// The pause popup of either mode: leave the stage, start it again or go on, and switch music, sound and vibration.
class PanelPauseBase : public PopupBase {
public:
    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;

    // onClickExit runs after the popup has closed. A retry does not come back through onClickReplay: it is confirmed
    // first, and reaches the stage as the event TryRetry.
    void Set(Action onClickExit, std::function<void(PopupType)> onClickReplay);

protected:
    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnClick_Exit();
    void OnClick_Replay();
    void OnClick_TestClear();

    Engine::Handle<Engine::UiButton> btnExit;
    Engine::Handle<Engine::UiButton> btnReplay;
    Engine::Handle<Engine::UiButton> btnResume;
    Engine::Handle<Engine::UiButton> btnResume2;
    Engine::Handle<Engine::UiButton> testBtnClear;
    Engine::Handle<CustomToggle> toggleBgm;
    Engine::Handle<CustomToggle> toggleSfx;
    Engine::Handle<CustomToggle> toggleTaptic;
    Action onClickExit;
    std::function<void(PopupType)> onClickReplay;
};

// The pause popup of a pack's stage.
class PanelPause : public PanelPauseBase {};
