#pragma once

#include "shell/framework/PopupBase.h"

// Says who and what made the game.
class PanelCredit : public PopupBase {
public:
    void Init(PopupType type) override;

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::UiButton> btnClose;
};
