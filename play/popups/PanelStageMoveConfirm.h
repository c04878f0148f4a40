#pragma once

#include "shell/framework/PopupBase.h"

// Asks before the player leaves a stage in progress for its neighbour.
class PanelStageMoveConfirm : public PopupBase {
public:
    void Init(PopupType type) override;

    // onClickOk runs after the popup has closed, so it may lay out the next stage.
    void Set(Action onClickOk);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_OK();

    Engine::Handle<Engine::UiButton> btnCancel;
    Engine::Handle<Engine::UiButton> btnOK;
    Action onClickOk;
};
