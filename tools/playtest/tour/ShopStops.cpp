/*
 * Registers the tour stops for the shop, subscription and bank popups. Each starts from Customer
 * or from a save built on it, so stops of one popup differ only in what their picture is about.
 */
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/PopupControl.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/tour/Tour.h"

namespace {

Save Customer() {
    return Save().AtStage(2, 14).WithCoins(1240).WithHints(3).With([] { UserStorage::FirstAttendance = false; });
}

Save WithBankAt(int count) {
    return Customer().With([count] { UserStorage::PerfectNumInTime = count; });
}

Save ServedMember() {
    return Customer().WithCats({28, 29, 30}).With([] { UserStorage::NextSubsRewardDate = "03/13/2025"; });
}

void CoinTab(GameDriver& game) {
    game.Popups().ForceOpen(PopupType::shop);
    game.TapWhenReady("shop/CoinTab");
}

// Unlike the bank at 6, this one is opened through the manager, and the picture waits for the
// reward button.
void FullBank(GameDriver& game) {
    game.Manager().OpenPopup(PopupType::bank);
    game.WaitUntilShown("bank/BtnReward");
}

// The offline stop differs from the plain subscriptionReward only in leaving trustedTime at its
// default; the waiting one differs only in its save.
const TourStops stops{
    {"shop", Customer(), Opening(PopupType::shop)},
    {"shop-coins", Customer(), CoinTab},
    {"noAdsPurchaseConfirm", Customer(), Opening(PopupType::noAdsPurchaseConfirm)},
    {"subscription", Customer(), Opening(PopupType::subscription)},
    {"subscriptionReward", Customer(), Opening(PopupType::subscriptionReward), {.trustedTime = true}},
    {"subscriptionReward-waiting", ServedMember(), Opening(PopupType::subscriptionReward), {.trustedTime = true}},
    {"subscriptionReward-offline", Customer(), Opening(PopupType::subscriptionReward)},
    {"bank", WithBankAt(6), Opening(PopupType::bank)},
    {"bank-full", WithBankAt(10), FullBank},
};

} // namespace
