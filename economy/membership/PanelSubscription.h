#pragma once

#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
}
class ShopItem;

// Offers the membership, by the week, the month or the year. Taking a plan leads straight to the member reward.
class PanelSubscription : public PopupBase {
public:
    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;

    // Makes the player a member. A key that is not a plan's changes nothing.
    void OnSuccessPurchase(std::string_view key);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_Item(int index);

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::UiButton> btnRestore;
    Engine::Handle<Engine::UiButton> btnEULA;
    Engine::Handle<Engine::UiButton> btnPrivacy;
    std::vector<Engine::Handle<ShopItem>> items;
    Engine::Handle<Engine::Label> lblGuide;
};
