#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/GameEventType.h"

namespace Engine {
class Label;
class UiButton;
} // namespace Engine

// The price of a decoration, lit while the player can afford it. Lit or not, it opens the purchase popup.
class ItemBuyButton final : public Engine::Component {
public:
    // `callback` runs after a press on the lit button. It is forgotten when the player's coins change.
    void Set(int itemID, Action callback = {});

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnCreated() override;
    void OnGameEvent_NoParam(GameEventType type);
    void OnClick_BuyOn();
    void OnClick_BuyOff();

    Engine::Handle<Engine::UiButton> btnBuyOn;
    Engine::Handle<Engine::Label> lblPriceOn;
    Engine::Handle<Engine::UiButton> btnBuyOff;
    Engine::Handle<Engine::Label> lblPriceOff;
    bool set = false;
    int itemID = -1;
    int price = -1;
    Action OnClickBuyCallback;
};
