/*
 * Offers tour stops for the two ad loading popups and for the reward item that comes up during a
 * stage, which needs a wait in play.
 */
#include "tools/playtest/tour/Tour.h"

namespace {

void WaitForRewardItem(GameDriver& game) {
    game.EnterStage(1, 12);
    game.WaitUntilShown("RewardItems/Offer");
    game.Wait(3);
}

const TourStops stops{
    {"adLoading", Save().AtStage(1, 12), Opening(PopupType::adLoading)},
    {"adLoadingFail", Save().AtStage(1, 12), Opening(PopupType::adLoadingFail)},
    {"Game-rewardItem", Save().AtStage(1, 12), WaitForRewardItem},
};

} // namespace
