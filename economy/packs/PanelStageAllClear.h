#pragma once

#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
class Sprite;
} // namespace Engine

// Celebrates the first clear of a pack's last stage.
class PanelStageAllClear : public PopupBase {
public:
    void Init(PopupType type) override;

    void Set(int levelID);

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::Label> lblLevelName;
    Engine::Handle<Engine::Sprite> texLevel;
};
