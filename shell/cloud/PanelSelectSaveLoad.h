#pragma once

#include "shell/framework/PopupBase.h"

// The cloud dialog of the options popup: save, or load.
class PanelSelectSaveLoad : public PopupBase {
public:
    void Init(PopupType type) override;

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::UiButton> btnSave;
    Engine::Handle<Engine::UiButton> btnLoad;
};
