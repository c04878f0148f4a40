#pragma once

#include "shell/framework/PopupBase.h"

// Asks before the back key on the title quits the game.
class PanelExitGame : public PopupBase {
public:
    void Init(PopupType type) override;

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::UiButton> btnYes;
};
