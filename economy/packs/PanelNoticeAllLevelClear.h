#pragma once

#include "shell/framework/PopupBase.h"

// Tells a player who presses start that no open stage is left to clear, and leads on to the list of packs.
class PanelNoticeAllLevelClear : public PopupBase {
public:
    void Init(PopupType type) override;

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_OK();

    Engine::Handle<Engine::UiButton> btnOK;
};
