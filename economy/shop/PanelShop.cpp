/*
 * Runs the shop, which sells hint packs, coin packs and the ad-free option and gives rewards for
 * watching videos. Hints and coins each have a shelf, and one set of methods serves both, told
 * apart by the reward type. A cell's index is also its pack's index in the product list. Purchases
 * come back to OnSuccessPurchase with a product key, and both they and video rewards end in Grant,
 * which refreshes the counters.
 */
#include "economy/shop/PanelShop.h"

#include "economy/shop/Product.h"
#include "economy/shop/ShopItem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "foundation/math/NumericExtension.h"
#include "platform/ads/RewardAdButton.h"
#include "platform/ads/RewardVideo.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"
#include "shell/widgets/TabView.h"

namespace {

using namespace Constants;

const Engine::Registration<PanelShop> registration;

// The second value is a name built from the amount: 30 gives "Hint_30".
Product Hints(std::string_view key, int amount) {
    return {key, fmt::format("Hint_{0}", amount), amount};
}

Product Coins(std::string_view key, int amount) {
    return {key, fmt::format("Coin_{0}", amount), amount};
}

const Product NO_ADS{PID_NO_ADS, "NoAds"};

// In the order of their cells.
const std::vector<Product> HINT_PACKS{
    Hints(PID_CASH_001, PID_CASH_001_AMT), Hints(PID_CASH_002, PID_CASH_002_AMT), Hints(PID_CASH_003, PID_CASH_003_AMT),
    Hints(PID_CASH_004, PID_CASH_004_AMT), Hints(PID_CASH_005, PID_CASH_005_AMT), Hints(PID_CASH_006, PID_CASH_006_AMT),
};
const std::vector<Product> COIN_PACKS{
    Coins(PID_COIN_001, PID_COIN_001_AMT), Coins(PID_COIN_002, PID_COIN_002_AMT), Coins(PID_COIN_003, PID_COIN_003_AMT),
    Coins(PID_COIN_004, PID_COIN_004_AMT), Coins(PID_COIN_005, PID_COIN_005_AMT), Coins(PID_COIN_006, PID_COIN_006_AMT),
};

// Any type other than Hint gets the coin packs.
const std::vector<Product>& PacksOf(PuzzleRewardType type) {
    return type == PuzzleRewardType::Hint ? HINT_PACKS : COIN_PACKS;
}

} // namespace

void PanelShop::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("btnNoAds", btnNoAds);
    fields.Add("lblNoAdsPrice", lblNoAdsPrice);
    fields.Add("hintItems", hints.items);
    fields.Add("coinItems", coins.items);
    fields.Add("rewardButtonHint", hints.rewardButton);
    fields.Add("rewardButtonCoin", coins.rewardButton);
    fields.Add("lblCurHint", hints.lblCur);
    fields.Add("lblCurCoin", coins.lblCur);
    fields.Add("curHintRoot", hints.curRoot);
    fields.Add("curCoinRoot", coins.curRoot);
    fields.Add("tabView", tabView);
    fields.Add("scrollViews", scrollViews);
}

void PanelShop::Init(PopupType type) {
    PopupBase::Init(type);
    EventBus::Subscribe(this, &PanelShop::OnGameEvent);
    // The resting positions are recorded once, before the player can scroll, and Open returns the
    // views to them. The two lists run in parallel by index.
    for (const auto& view : scrollViews)
        scrollViewOriginLocalPosList.push_back(view->Object().LocalPosition());
    tabView->Init();
    tabView->onClickTab = [this](int tab) { OnClick_Tab(tab); };
    CloseOnClick(*btnClose);
    btnNoAds->onClick = [this] { OnClick_NoAds(); };
    InitShelf(hints, PuzzleRewardType::Hint);
    InitShelf(coins, PuzzleRewardType::Coin);
    hints.rewardButton->SetCountHint(REWARD_HINT_COUNT_SHOP);
    coins.rewardButton->SetCountCoin(REWARD_COIN_COUNT_SHOP);
}

void PanelShop::InitShelf(Shelf& shelf, PuzzleRewardType type) {
    shelf.rewardButton->Init(type, [this](PuzzleRewardType offered) { OnClick_AD(offered); });
    // Cells are numbered from 0 in scene order. That number comes back on a press and picks the
    // pack, so the order of the cells and of the packs must agree.
    for (int index = 0; const auto& item : shelf.items)
        item->Init(index++, [this, type](int id) { OnClick_Item(type, id); });
}

void PanelShop::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    for (std::size_t i = 0; i < scrollViews.size(); ++i) {
        // The spring is switched off first so that leftover motion can't carry the view away
        // again. The move is the difference from the resting place: a view at 120 whose origin is
        // 0 moves by -120.
        scrollViews[i]->DisableSpring();
        scrollViews[i]->MoveRelative(scrollViewOriginLocalPosList[i] - scrollViews[i]->Object().LocalPosition());
    }
    SetTab(TabType::hint);
    SetNoAdsButton();
    SetShelf(hints, PuzzleRewardType::Hint);
    SetShelf(coins, PuzzleRewardType::Coin);
    EventBus::Dispatch(GameEventType::OpenShop);
}

void PanelShop::SetShelf(const Shelf& shelf, PuzzleRewardType type) {
    for (const auto& item : shelf.items) {
        // The at() call throws if a shelf has more cells than its product list has packs.
        const Product& pack = PacksOf(type).at(item->GetID());
        item->SetPrice(pack);
        item->SetAmount(pack.amount);
    }
}

void PanelShop::SetNoAdsButton() {
    btnNoAds->Show(!UserStorage::NoAds);
    NO_ADS.ShowPrice(*lblNoAdsPrice);
}

// Both amounts are updated, but just the counter of the open tab is visible.
void PanelShop::SetCurGoodsInfo() {
    Tarnex::NumericExtension::ShowNumber(*hints.lblCur, UserStorage::Hint);
    Tarnex::NumericExtension::ShowNumber(*coins.lblCur, UserStorage::Coin);
    hints.curRoot->SetActive(curTapType == TabType::hint);
    coins.curRoot->SetActive(curTapType == TabType::coin);
}

// Goes through the tab view, as a player's press does, instead of setting curTapType directly.
void PanelShop::SetTab(TabType tab) {
    tabView->Click_Tab(static_cast<int>(tab));
}

void PanelShop::OnClick_Tab(int tab) {
    curTapType = static_cast<TabType>(tab);
    SetCurGoodsInfo();
}

void PanelShop::OnGameEvent(GameEventType type) {
    // The option can change while the shop is open, so the button is redone here as well as in
    // Open.
    if (type == GameEventType::ChangeNoAds)
        SetNoAdsButton();
}

void PanelShop::OnClick_NoAds() {
    NO_ADS.Take([this](std::string_view key) { OnSuccessPurchase(key); });
}

void PanelShop::OnClick_Item(PuzzleRewardType type, int index) {
    PacksOf(type).at(index).Take([this](std::string_view key) { OnSuccessPurchase(key); });
}

// The product is found again by its key, so one handler serves everything on sale. The search
// doesn't stop at the first match, so a key listed twice would be granted twice; keys have to be
// unique across both lists.
void PanelShop::OnSuccessPurchase(std::string_view key) {
    if (key == NO_ADS.key) {
        // The setting is changed before the banner is hidden and the thank-you popup opens, so
        // both already run with ads turned off.
        UserStorage::NoAds = true;
        GameManager::instance->HideBanner();
        GameManager::instance->OpenPopup(PopupType::noAdsPurchaseConfirm);
    }
    for (const PuzzleRewardType type : {PuzzleRewardType::Hint, PuzzleRewardType::Coin}) {
        for (const Product& pack : PacksOf(type)) {
            if (pack.key == key && pack.amount > 0)
                Grant(type, pack.amount, PanelHintStageReward::Mode::Purchase);
        }
    }
}

void PanelShop::OnClick_AD(PuzzleRewardType rewardType) {
    PlayRewardVideo("shop", AdLocation::unknown, [this, rewardType] {
        // The amount follows the reward type offered by the pressed button, using the same
        // constants that Init shows on the two buttons.
        const int amount = rewardType == PuzzleRewardType::Hint ? REWARD_HINT_COUNT_SHOP : REWARD_COIN_COUNT_SHOP;
        Grant(rewardType, amount, PanelHintStageReward::Mode::Bonus);
    });
}

void PanelShop::Grant(PuzzleRewardType type, int amount, PanelHintStageReward::Mode mode) {
    // The counters are refreshed from the callback passed to Give, not straight after the call.
    PanelHintStageReward::Give(
        type, amount, [this] { SetCurGoodsInfo(); }, mode);
}
