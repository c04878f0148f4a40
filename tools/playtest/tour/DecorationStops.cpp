/*
 * Offers tour stops for the profile, where a cat is dressed, and for the item popups. They share
 * one save, which a stop may extend: changes run in order, so the rich stop's 12480 coins replace
 * the 140 set here. Most of the helpers first open the profile through the inventory, as its
 * buttons exist only there.
 */
#include "economy/items/PanelItemGainCondition.h"
#include "economy/items/PanelItemPurchase.h"
#include "economy/items/PanelItemReward.h"
#include "economy/items/PanelItemRewardConfirm.h"
#include "foundation/events/EventBus.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/tour/Tour.h"

namespace {

Save Dresser() {
    Save save;
    // The items include what the cat wears, 29 and 37, and the sticker 48 that is placed below.
    save.AtStage(1, 12).WithCoins(140).WithCats({2, 3}).WithItems({1, 2, 3, 29, 37, 41, 48, 49, 50});
    return save.Wearing(1, 3, {29, 37}).With([] {
        UserStorage::SetStickers(1, {{48, {1.55f, 0.3f, 0}}});
        UserStorage::SaveUserData();
    });
}

// The button depends on the cat's state: the stop with cat 1 away passes the visit button in place
// of the default.
void OpenProfile(GameDriver& game, std::string_view button = "inventory/BtnDress") {
    game.Tap("title/BtnCats");
    game.TapWhenReady(button);
    game.WaitForPopup(PopupType::profile);
}

void AddSticker(GameDriver& game) {
    OpenProfile(game);
    // Sends the event directly instead of tapping an entry in a list. Sticker 49 is owned and not
    // yet placed, while 48 is already on the cat.
    EventBus::Dispatch(GameEventType::OnClick_Sticker, 49);
}

void ShowCushions(GameDriver& game) {
    OpenProfile(game);
    game.Tap("profile/CushionTab");
}

// Leaving the profile is what leads to the picture, so closing it is the whole action.
void TakePicture(GameDriver& game) {
    OpenProfile(game);
    game.Tap("profile/BtnClose");
}

void TryOnWithoutCoins(GameDriver& game) {
    OpenProfile(game);
    game.Tap("profile/BtnBuyOff");
    // The first tap opens the purchase popup; this one goes on from there, and waits because the
    // popup needs time to come up.
    game.TapWhenReady("itemPurchase/BtnNoCoin");
}

void TryOn(GameDriver& game) {
    OpenProfile(game);
    game.Tap("profile/BtnBuyOn");
}

const TourStops stops{
    {"profile", Dresser(), AddSticker},
    {"profile-cushions", Dresser(), ShowCushions},
    {"profile-away", Dresser().With([] { UserStorage::SetRunAway(1, true); }),
     [](GameDriver& game) { OpenProfile(game, "inventory/BtnVisit"); }},
    {"inventory-picture", Dresser(), TakePicture},
    {"itemPurchase", Dresser(), TryOn},
    {"itemPurchase-short", Dresser(), TryOnWithoutCoins},
    // Enough coins for their digits to be grouped.
    {"itemPurchase-rich", Dresser().WithCoins(12480), TryOn},
    {"itemReward", Dresser(), OpeningWith<PanelItemReward>(PopupType::itemReward, 5, Action())},
    {"itemRewardConfirm", Dresser(), OpeningWith<PanelItemRewardConfirm>(PopupType::itemRewardConfirm, 38)},
    {"itemGainCondition", Dresser(), OpeningWith<PanelItemGainCondition>(PopupType::itemGainCondition, 8)},
};

} // namespace
