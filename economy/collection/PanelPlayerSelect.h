#pragma once

#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
}

class PlayerScrollView;

// Lets the player pick the current cat from a grid. The stages choose their own cats, so no button leads here.
class PanelPlayerSelect : public PopupBase {
public:
    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<PlayerScrollView> playerScrollView;
    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::Label> lblNum;
};
