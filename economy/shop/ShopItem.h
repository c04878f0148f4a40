#pragma once

#include "engine/scene/Component.h"

#include <string>

struct Product;

namespace Engine {
class Label;
class UiButton;
} // namespace Engine

// One product's cell, in the shop or in the membership offer.
class ShopItem : public Engine::Component {
public:
    // `onClick` gets `id`. While the store is not ready, a press shows a notice instead.
    void Init(int id, std::function<void(int id)> onClick);
    int GetID() const { return id; }

    // While the store has no price for it, the label stays as it is.
    void SetPrice(const Product& product);
    void SetAmount(int amount);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_Item();

    Engine::Handle<Engine::UiButton> btn;
    Engine::Handle<Engine::Label> lblPrice;
    Engine::Handle<Engine::Label> lblAmount;
    int id = 0;
    std::function<void(int)> onClick;
};
