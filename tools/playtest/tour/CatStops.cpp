/*
 * Offers tour stops for the title and the cat popups, each a name, a save and a way to get there.
 * The saves are built along with the constant, before any game runs, so whatever touches the
 * profile sits in a deferred change.
 */
#include "economy/awards/PanelLevelup.h"
#include "economy/awards/PanelPlayerReward.h"
#include "economy/walks/PanelComeBackConfirm.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/tour/Tour.h"

namespace {

Save Collector() {
    Save save;
    save.AtStage(1, 12).WithCoins(240).WithCats({2, 3, 4}).Wearing(1, 3, {29, 37});
    // Friendship marks a cat as met but does not add it to the player's own, so cats 5 and 6 are
    // known and not owned.
    save.WithFriendship(1, 9).WithFriendship(3, 4).WithFriendship(5, 7).WithFriendship(6, 2);
    return save.With([] { UserStorage::SetRunAway(4, true); });
}

// For the stops whose picture is the screen that the run begins on.
void Stay(GameDriver&) {}

void OpenWalk(GameDriver& game) {
    game.Tap("title/BtnCats");
    game.TapWhenReady("inventory/BtnWalk");
}

const TourStops stops{
    {"title", Collector(), Stay},
    {"title-fresh", Save(), Stay},
    {"inventory", Collector(), Opening(PopupType::inventory)},
    {"playerSelect", Save().AtStage(1, 12).With([] {
         UserStorage::MyPlayers = std::vector{1, 2, 4, 7};
     }),
     Opening(PopupType::playerSelect)},
    {"playerReward", Collector(), OpeningWith<PanelPlayerReward>(PopupType::playerReward, 5, 7)},
    {"levelUp", Collector(), OpeningWith<PanelLevelup>(PopupType::levelUp, 1, 9)},
    {"catWalkConfirm", Collector(), OpenWalk},
    {"comeBackConfirm", Collector(), OpeningWith<PanelComeBackConfirm>(PopupType::comeBackConfirm, 1)},
};

} // namespace
