/*
 * Looks up a decoration's price, shows the lit or the unlit button by comparing it with the
 * player's coins, and repeats this whenever the coins change. Both buttons lead to the same
 * purchase popup, which gets the item and the price found here.
 */
#include "economy/items/ItemBuyButton.h"

#include "economy/items/PanelItemPurchase.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "foundation/math/NumericExtension.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCatItem.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<ItemBuyButton> registration;

void ItemBuyButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnBuyOn", btnBuyOn);
    fields.Add("lblPriceOn", lblPriceOn);
    fields.Add("btnBuyOff", btnBuyOff);
    fields.Add("lblPriceOff", lblPriceOff);
}

void ItemBuyButton::OnCreated() {
    btnBuyOn->onClick = [this] { OnClick_BuyOn(); };
    btnBuyOff->onClick = [this] { OnClick_BuyOff(); };
    EventBus::Subscribe(this, &ItemBuyButton::OnGameEvent_NoParam);
}

void ItemBuyButton::Set(int itemID, Action callback) {
    this->itemID = itemID;
    price = TableCatItem::instance().GetObtainValue(itemID);
    Tarnex::NumericExtension::ShowNumber(*lblPriceOn, price);
    Tarnex::NumericExtension::ShowNumber(*lblPriceOff, price);

    // Having exactly the price is enough: 100 coins light a price of 100, 99 do not.
    const bool affordable = UserStorage::Coin >= price;
    btnBuyOn->Show(affordable);
    btnBuyOff->Show(!affordable);
    OnClickBuyCallback = std::move(callback);
    set = true;
}

void ItemBuyButton::OnGameEvent_NoParam(GameEventType type) {
    // Before the first Set there is no item, and itemID is still -1, so a change of coins must not
    // start a lookup.
    if (set && type == GameEventType::ChangeCoinCount)
        Set(itemID);
}

void ItemBuyButton::OnClick_BuyOn() {
    // Opens the popup just as the unlit button does; what the lit one adds is the callback, which
    // runs once the popup has been asked for.
    OnClick_BuyOff();
    Engine::Call(OnClickBuyCallback);
}

void ItemBuyButton::OnClick_BuyOff() {
    if (auto* panel = GameManager::instance->OpenPopup<PanelItemPurchase>(PopupType::itemPurchase))
        panel->Set(itemID, price);
}
