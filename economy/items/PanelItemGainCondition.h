#pragma once

#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
}

class CatItemImageView;

// Tells how a cushion that the player does not have yet can be won.
class PanelItemGainCondition : public PopupBase {
public:
    void Init(PopupType type) override;

    void Set(int itemID);

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::Label> lblCondition;
    Engine::Handle<CatItemImageView> itemImageView;
};
