#pragma once

#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
}

class AdButton;
class CatItemImageView;

// Offers a decoration that the player has earned, for the price of a video.
class PanelItemReward : public PopupBase {
public:
    void Init(PopupType type) override;
    bool CanClose() const override { return false; }

    // onEnd runs once: when the offer is declined, when its video fails, or when the item has been handed over.
    void Set(int itemId, Action onEnd);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_Close();
    void OnCompleteAD(bool success);

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<AdButton> btnAd;
    Engine::Handle<CatItemImageView> itemImageView;
    Engine::Handle<Engine::Label> lblCondition;
    int itemId = 0;
    Action onEnd;
};
