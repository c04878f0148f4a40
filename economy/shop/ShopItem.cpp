/*
 * Fills one product cell and turns a press on its button into a call with the cell's id. Init has
 * to run before presses count, as it is what ties the button to the stored callback.
 */
#include "economy/shop/ShopItem.h"

#include "economy/shop/Product.h"
#include "engine/host/Phone.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/math/NumericExtension.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<ShopItem> registration;

void ShopItem::DeclareFields(Engine::Fields& fields) {
    fields.Add("btn", btn);
    fields.Add("lblPrice", lblPrice);
    fields.Add("lblAmount", lblAmount);
}

void ShopItem::Init(int id, std::function<void(int)> onClick) {
    this->id = id;
    this->onClick = std::move(onClick);
    btn->onClick = [this] { OnClick_Item(); };
}

void ShopItem::SetPrice(const Product& product) {
    // An empty price means that the store has none yet, and showing it would blank the label's
    // present text.
    if (!product.Price().empty())
        product.ShowPrice(*lblPrice);
}

void ShopItem::SetAmount(int amount) {
    Tarnex::NumericExtension::ShowNumber(*lblAmount, amount);
}

void ShopItem::OnClick_Item() {
    if (Engine::Phone::Current().IsStoreReady())
        Engine::Call(onClick, id);
    else
        GameManager::instance->OpenNotice(Engine::Localization::Get("QJ_UI_0184"));
}
