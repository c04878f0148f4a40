#pragma once

#include "shell/framework/PopupBase.h"

class CatItemImageView;

// Hands over a decoration, bought or won.
class PanelItemRewardConfirm : public PopupBase {
public:
    void Init(PopupType type) override;

    // The item is the player's from this call on.
    void Set(int itemId);

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<CatItemImageView> itemImageView;
};
