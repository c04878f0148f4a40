#pragma once

#include "shell/framework/PopupBase.h"

// Thanks the player for taking the ad-free option.
class PanelNoAdsPurchaseConfirm : public PopupBase {
public:
    void Init(PopupType type) override;

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::UiButton> btnClose;
};
