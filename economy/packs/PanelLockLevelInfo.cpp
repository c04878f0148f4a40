/*
 * Shows what a locked pack takes and sells it if that is coins. Set keeps the pack's id and
 * chooses the star or coin layout, and UpdateOffer fills the shared UnlockOffer from the pack's
 * table row. While active, the popup refreshes the offer on every change of the coin count. Buying
 * takes the price and passes the pack to PanelLevelUnlockConfirm, whose answer closes this popup.
 */
#include "economy/packs/PanelLockLevelInfo.h"

#include "economy/packs/LevelPacks.h"
#include "economy/packs/PanelLevelUnlockConfirm.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "platform/trace/Vendor.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableLevelPack.h"

static const Engine::Registration<PanelLockLevelInfo> registration;

void PanelLockLevelInfo::DeclareFields(Engine::Fields& fields) {
    fields.Add("lblLevelName", lblLevelName);
    fields.Add("texLevel", texLevel);
    offer.DeclareFields(fields);
    fields.Add("statePaw", statePaw);
    fields.Add("btnClose_Paw", btnClose_Paw);
    fields.Add("stateCoin", stateCoin);
    fields.Add("btnClose_Coin", btnClose_Coin);
    fields.Add("btnClose_Coin2", btnClose_Coin2);
}

void PanelLockLevelInfo::Init(PopupType type) {
    PopupBase::Init(type);
    for (const auto& button : {btnClose_Paw, btnClose_Coin, btnClose_Coin2})
        CloseOnClick(*button);
    offer.BindButtons([this] { OnClick_Buy(); });
    // Read here, before the first UpdateOffer, because SetCondition paints over this same colour;
    // read later, it could be the green of a full gauge.
    offer.gaugeColor = offer.conditionBar->Foreground().color;
}

void PanelLockLevelInfo::OnActivated() {
    EventBus::Subscribe(this, &PanelLockLevelInfo::OnGameEvent_NoParam);
}

// Pairs with OnActivated, so the bus does not call a popup that is inactive.
void PanelLockLevelInfo::OnDeactivated() {
    EventBus::Unsubscribe(this, &PanelLockLevelInfo::OnGameEvent_NoParam);
}

void PanelLockLevelInfo::OnGameEvent_NoParam(GameEventType type) {
    if (type == GameEventType::ChangeCoinCount)
        UpdateOffer();
}

void PanelLockLevelInfo::Set(int levelID) {
    this->levelID = levelID;
    const bool forSale = TableLevelPack::instance().GetData(levelID).UnlockType == Constants::LEVEL_UNLOCK_TYPE_COIN;
    stateCoin->SetActive(forSale);
    statePaw->SetActive(!forSale);
    LevelPacks::ShowPicture(*texLevel, levelID);
    LevelPacks::ShowTitle(*lblLevelName, levelID);
    UpdateOffer();
}

void PanelLockLevelInfo::UpdateOffer() {
    const TableLevelPack::Data pack = TableLevelPack::instance().GetData(levelID);
    if (pack.UnlockType == Constants::LEVEL_UNLOCK_TYPE_PAW)
        offer.ShowStars(pack.UnlockValue);
    else
        offer.ShowPrice(pack.UnlockValue);
}

// Relies on ShowPrice, which shows the buy button only while the coins cover the price.
void PanelLockLevelInfo::OnClick_Buy() {
    const int price = TableLevelPack::instance().GetData(levelID).UnlockValue;
    UserStorage::Coin -= price;
    // If the confirmation cannot open, Announce answers false straight away, so this popup still
    // closes and the player stays where they are.
    PanelLevelUnlockConfirm::Announce(levelID, [this](bool goNow) {
        CloseSelf();
        if (goNow)
            LevelPacks::GoTo(levelID);
    });
    Vendor::TraceEvent(TraceEvent::cost_coin, {{"count", price}, {"source", "PanelLockLevelInfo"}});
}
