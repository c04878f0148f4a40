/*
 * Ends a walk, draws a random gift and pays it when the player presses receive. Set draws the kind
 * first and then the amount, and keeps both for the press, so what is shown is what is given. Both
 * draws are weighted: the kind by GameManager's rates, the amount by the cat's level and its
 * high-reward weight.
 */
#include "economy/walks/PanelComeBackConfirm.h"

#include "economy/cats/CatOutfit.h"
#include "economy/cats/CatProfileView.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/math/RandomUtil.h"
#include "play/reward/PanelHintStageReward.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCat.h"
#include "puzzle/tables/TableCatComeBackReward.h"
#include "shell/manager/GameManager.h"

namespace {

const Engine::Registration<PanelComeBackConfirm> registration;

constexpr int BASE_WEIGHT = 100;

} // namespace

void PanelComeBackConfirm::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnReceive", btnReceive);
    fields.Add("iconHint", iconHint);
    fields.Add("iconCoin", iconCoin);
    fields.Add("lblRewardCount", lblRewardCount);
    fields.Add("lblWalkPlace", lblWalkPlace);
    fields.Add("catProfileView", catProfileView);
    fields.Add("profilePivot", profilePivot);
}

void PanelComeBackConfirm::Init(PopupType type) {
    PopupBase::Init(type);
    btnReceive->onClick = [this] { OnClick_Receive(); };
    catProfileView->Init(*profilePivot);
}

void PanelComeBackConfirm::Set(int catID) {
    UserStorage::SetRunAway(UserStorage::CurPlayer, false);
    ShowDressedCat(*catProfileView, catID);
    catProfileView->PlayAni(CatClip::AWAKE);

    // The kind has to be known before the count, because hints and coins have separate ranges.
    rewardType = GetRewardType();
    rewardCount = GetRewardCount(catID, rewardType);
    iconCoin->SetActive(rewardType == PuzzleRewardType::Coin);
    iconHint->SetActive(rewardType != PuzzleRewardType::Coin);
    lblRewardCount->SetText(fmt::format("X{0}", rewardCount));
}

PuzzleRewardType PanelComeBackConfirm::GetRewardType() {
    const GameManager& manager = *GameManager::instance;
    // The order matters: index 0 is read as hints below. Rates of 30 and 70 would give hints about
    // three times in ten.
    const float weights[] = {static_cast<float>(manager.RewardRateHint()),
                             static_cast<float>(manager.RewardRateCoin())};
    return RandomUtil::Choose(weights) == 0 ? PuzzleRewardType::Hint : PuzzleRewardType::Coin;
}

int PanelComeBackConfirm::GetRewardCount(int catID, PuzzleRewardType type) {
    const auto& gifts = TableCatComeBackReward::instance().GetData(UserStorage::GetCatLevel(catID));
    const auto [from, to] = type == PuzzleRewardType::Coin ? std::pair(gifts.CoinFrom, gifts.CoinTo)
                                                           : std::pair(gifts.HintFrom, gifts.HintTo);
    // The draw returns an index into the weights, so `from` is added to turn it into an amount:
    // index 2 in a range from 3 means 5.
    return from + RandomUtil::Choose(GetAmountWeights(from, to, TableCat::instance().GetHighRewardWeight(catID)));
}

std::vector<float> PanelComeBackConfirm::GetAmountWeights(int from, int to, int highRewardWeight) {
    // Integer division rounds the middle down. From 1 to 4 it is 2, so an extra weight of 50 gives
    // 100, 150, 150, 150; from 1 to 5 it is 3, which gives 100, 100, 150, 150, 150.
    const int middle = (from + to) / 2;
    std::vector<float> weights;
    // Both ends count, so a range of a single amount still yields one weight. If `to` is below
    // `from` the list is empty.
    for (int amount = from; amount <= to; ++amount)
        weights.push_back(static_cast<float>(BASE_WEIGHT + (amount < middle ? 0 : highRewardWeight)));
    return weights;
}

void PanelComeBackConfirm::OnClick_Receive() {
    // Closing is left to the callback, so the popup stays until the gift has been dealt with.
    PanelHintStageReward::Give(rewardType, rewardCount, [this] { CloseSelf(); });
}
