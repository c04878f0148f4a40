/*
 * Offers tour stops for the level and stage lists and for the popups about packs. A stop pairs a
 * save, which fixes the packs, stars and coins on show, with an action that goes to the screen by
 * way of the game's managers and then taps or scrolls. The helpers that need an argument return
 * the action as a closure, to be run when the game is up.
 */
#include "economy/packs/LevelPacks.h"
#include "economy/packs/PanelLevelUnlockConfirm.h"
#include "economy/packs/PanelStageAllClear.h"
#include "economy/packs/PanelThemePurchase.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/tour/Tour.h"

namespace {

constexpr int EGYPT = 101;

Save InSecondPack() {
    // Clears the first pack and stages 1 to 8 of the second, so that stage 9 is the next to play.
    return Save().AtStage(2, 9).WithCats({2, 3, 4, 6}).WithCoins(640);
}

Save InEgypt() {
    return Save().AtStage(EGYPT, 43).WithCats({14}).WithCoins(215);
}

void ListPacks(GameDriver& game) {
    game.Manager().ChangeTo(SceneType::SelectLevel);
    // The taps and turns of the callers need the list on screen, so the change is waited out here.
    game.WaitForScreen(SceneType::SelectLevel);
}

void ListTravelPacks(GameDriver& game) {
    ListPacks(game);
    game.Tap("TabTravel");
    // Gives the list a few frames to show the tab's content before the stop ends or a row is
    // tapped.
    game.Step(3);
}

// Every pack open, so that all their postcards show; the list turned that many notches of the wheel down.
Save WithEveryPackOpen() {
    return Save().AtStage(1, 10).WithCoins(2400).With([] { UserStorage::AllStageOpen = true; });
}

// Copies the number of notches into the closure, which outlives this call. Negative values go down
// the list, so -14 shows packs further on than -7.
std::function<void(GameDriver&)> ListingPacksFrom(float notches) {
    return [=](GameDriver& game) {
        ListPacks(game);
        game.TurnWheel(game.PointOf("SelectLevel/HomeList"), notches);
        // Lets the list come to rest, so that the stop does not end in mid-scroll.
        game.Wait(1);
    };
}

std::function<void(GameDriver&)> ListingStagesOf(int levelID) {
    return [=](GameDriver& game) {
        LevelPacks::GoTo(levelID);
        game.WaitForScreen(SceneType::SelectStage);
    };
}

const TourStops stops{
    {"SelectLevel", InSecondPack().With([] { LevelPacks::SetNew(2, true); }), ListPacks},
    {"SelectLevel-travel", InSecondPack(), ListTravelPacks},
    {"SelectLevel-abroad", InEgypt(), ListTravelPacks},
    {"SelectLevel-rich", InSecondPack().WithCoins(123456), ListTravelPacks},
    {"SelectLevel-open", WithEveryPackOpen(), ListPacks},
    {"SelectLevel-open-fifth", WithEveryPackOpen(), ListingPacksFrom(-7)},
    {"SelectLevel-open-ninth", WithEveryPackOpen(), ListingPacksFrom(-14)},
    {"SelectLevel-open-thirteenth", WithEveryPackOpen(), ListingPacksFrom(-21)},
    {"SelectLevel-open-end", WithEveryPackOpen(), ListingPacksFrom(-40)},
    {"SelectLevel-open-travel", WithEveryPackOpen(), ListTravelPacks},
    {"SelectStage", InSecondPack().With([] {
         TableStage& stages = TableStage::instance();
         // Lowers three stages from the three stars that AtStage gave them: stage 3 to two, stage
         // 6 to one, stage 7 to two. The first pair spells out its type so that the others can be
         // bare braces.
         for (const auto& [stage, stars] : {std::pair(3, 2), {6, 1}, {7, 2}}) {
             stages.SetStarNum(2, stage, stars);
             stages.SaveStageData(2, stage);
         }
     }),
     ListingStagesOf(2)},
    {"SelectStage-travel", InEgypt(), ListingStagesOf(EGYPT)},
    {"lockLevelInfo", Save().AtStage(1, 16),
     [](GameDriver& game) {
         ListPacks(game);
         game.Tap("HomeList/01");
     }},
    {"lockLevelInfo-coins", InSecondPack(),
     [](GameDriver& game) {
         ListTravelPacks(game);
         // Rows count from 00. This stop and the next have the same 640 coins, so the row alone
         // makes the difference between them.
         game.Tap("TravelList/00");
     }},
    {"lockLevelInfo-short", InSecondPack(),
     [](GameDriver& game) {
         ListTravelPacks(game);
         game.Tap("TravelList/01");
     }},
    {"levelUnlockConfirm", InSecondPack(), [](GameDriver&) { PanelLevelUnlockConfirm::Announce(3, {}); }},
    {"StageAllClear", InSecondPack(),
     [](GameDriver& game) { game.Manager().OpenPopup<PanelStageAllClear>(PopupType::StageAllClear)->Set(1); }},
    {"noticeAllLevelClear", InSecondPack(), Opening(PopupType::noticeAllLevelClear)},
    {"solve", InSecondPack(),
     [](GameDriver& game) {
         game.EnterStage(2, 9);
         // The popup is opened over a stage in play, so the board has to be there first.
         game.WaitForBoard();
         game.Manager().OpenPopup(PopupType::solve);
     }},
    {"themePurchase", InSecondPack(),
     [](GameDriver& game) { game.Manager().OpenPopup<PanelThemePurchase>(PopupType::themePurchase)->Set(EGYPT); }},
};

} // namespace
