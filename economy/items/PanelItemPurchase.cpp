/*
 * Previews a decoration on the cat named by CURRENT_CAT_ID, which must be set before Set is
 * called. Coins against price decide whether the buy button or the no-coin button shows, and a
 * watched video leads to a new comparison. Buying takes the coins, dresses the cat and opens the
 * confirm popup, which is where the item enters the profile.
 */
#include "economy/items/PanelItemPurchase.h"

#include "economy/cats/CatProfileView.h"
#include "economy/items/Decoration.h"
#include "economy/items/PanelItemRewardConfirm.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "foundation/timing/AnimationEndListener.h"
#include "platform/ads/AdsManager.h"
#include "platform/content/TutoManager.h"
#include "platform/trace/Vendor.h"
#include "play/reward/PanelHintStageReward.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCatItem.h"
#include "shell/manager/GameManager.h"

namespace {

const Engine::Registration<PanelItemPurchase> registration;

constexpr auto VIDEO_TAG = "shop_free_25";

} // namespace

void PanelItemPurchase::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnCancel", btnCancel);
    fields.Add("btnCancel2", btnCancel2);
    fields.Add("btnBuy", btnBuy);
    fields.Add("btnNoCoin", btnNoCoin);
    fields.Add("btnAd", btnAd);
    fields.Add("lblPrice", lblPrice);
    fields.Add("catProfileView", catProfileView);
    fields.Add("catProfilePivot", catProfilePivot);
    fields.Add("widHintAd", widHintAd);
    fields.Add("animHintAd", animHintAd);
}

void PanelItemPurchase::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnCancel);
    CloseOnClick(*btnCancel2);
    btnBuy->onClick = [this] { OnClick_Buy(); };
    btnNoCoin->onClick = [this] { OnClick_NoCoin(); };
    btnAd->onClick = [this] { OnClick_Ad(); };
    catProfileView->Init(*catProfilePivot);
}

void PanelItemPurchase::Set(int itemID, int price) {
    this->itemID = itemID;
    this->price = price;
    for (const auto& label : lblPrice)
        label->SetText(std::to_string(price));
    ShowWhetherAffordable();
    // Clears away a hint that an earlier press on the no-coin button may have left showing.
    widHintAd->Hide();
    ShowPreview();
}

void PanelItemPurchase::ShowPreview() {
    // The cat and its own cushion come first, then the decoration being tried. All this happens in
    // the popup's view, so a cancelled purchase has nothing to undo.
    catProfileView->CreateCat(CURRENT_CAT_ID);
    catProfileView->CreateCushion(UserStorage::GetCatCushion(CURRENT_CAT_ID));
    // Played once, so that it ends and hands over to the looping doze.
    catProfileView->SetWrapMode(CatClip::SETTLE, Engine::WrapMode::once);
    catProfileView->PlayAni(CatClip::SETTLE, [this] { catProfileView->LoopAni(CatClip::DOZING); });
    if (Decoration::IsSticker(itemID))
        catProfileView->CreateSticker(itemID);
    else
        catProfileView->CreateItem(itemID);
}

void PanelItemPurchase::ShowWhetherAffordable() {
    const bool affordable = UserStorage::Coin >= price;
    btnBuy->Show(affordable);
    btnNoCoin->Show(!affordable);
}

// Expects enough coins, which ShowWhetherAffordable arranges by showing this button when Coin >=
// price. The cost comes from the table again, not from the price given to Set.
void PanelItemPurchase::OnClick_Buy() {
    const int cost = TableCatItem::instance().GetObtainValue(itemID);
    UserStorage::Coin -= cost;
    Vendor::TraceEvent(TraceEvent::cost_coin, {{"count", cost}, {"source", "PanelItemPurchase"}});
    Vendor::TraceEvent(TraceEvent::unlock_decoration, {{"decorationid", std::to_string(itemID)}, {"costcoin", cost}});
    TutoManager::OnBuyAnyItem();

    // The popup closes before the cat is dressed and the next popup opens. itemID is still read
    // afterwards, so the object has to outlive its closing.
    CloseSelf();
    Decoration::PutOn(itemID, CURRENT_CAT_ID);
    // The confirm popup's Set is more than display: it adds the bought item to the profile, so
    // this call is part of the purchase.
    if (auto* panel = GameManager::instance->OpenPopup<PanelItemRewardConfirm>(PopupType::itemRewardConfirm))
        panel->Set(itemID);
}

// Buys nothing and opens no popup; it points the player to the video instead.
void PanelItemPurchase::OnClick_NoCoin() {
    widHintAd->Show();
    animHintAd->Play();
}

void PanelItemPurchase::OnClick_Ad() {
    EventBus::Dispatch(GameEventType::CLICK_AD, VIDEO_TAG);
    Vendor::TraceEvent(TraceEvent::decoration_rv_button_str, {{"decoration_rv_button_str", itemID}});
    AdsManager::instance().ShowRewardVideo([this](bool success) { OnCompleteAD(success); }, AdLocation::unknown);
}

// At a price of 60, a player with 40 coins has 65 once the 25 are credited and gets the buy
// button; one with 20 has 45 and keeps the no-coin button.
void PanelItemPurchase::OnCompleteAD(bool success) {
    if (success) {
        EventBus::Dispatch(GameEventType::AD_END, VIDEO_TAG);
        PanelHintStageReward::Give(PuzzleRewardType::Coin, VIDEO_COINS);
    }
    // Has to come after the coins are given, or the buttons would still show the old balance.
    ShowWhetherAffordable();
}
