/*
 * Plays the menus through a scripted driver that taps, drags and presses back as a player would,
 * waits for the screen or popup that should follow, and compares what is shown and stored with
 * what the save implies. Each test builds its own GameDriver from a Save, which fixes the starting
 * stage and, where it matters, coins and language. The small helpers build on one another: the
 * pack list is reached from the title, the Egypt offer from the pack list, and the purchase from
 * the offer. Some tests change UserStorage or the stage table directly, to reach a state that
 * would take long to play to.
 */
#include "economy/packs/LevelPacks.h"
#include "economy/packs/PanelThemePurchase.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/ProgressBar.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The number of the stage whose first clear completes pack 1; the save that fills the whole pack
// also counts up to it.
constexpr int LAST_STAGE = 50;
// The level ID behind the first row of the travel list, so TravelList/00 and this number have to
// stay in step.
constexpr int EGYPT = 101;
constexpr int EGYPT_PRICE = 500;

// Works only from the title screen, because it begins with a button there.
void ListPacks(GameDriver& game) {
    game.TapWhenReady("title/BtnLevels");
    game.WaitForScreen(SceneType::SelectLevel);
}

void AskAboutEgypt(GameDriver& game) {
    ListPacks(game);
    game.Tap("TabTravel");
    game.TapWhenReady("TravelList/00");
    game.WaitForPopup(PopupType::lockLevelInfo);
}

// Needs at least EGYPT_PRICE coins, since the buy button is hidden below that. It returns with the
// confirmation still open, so the caller has to choose between going there and later.
void BuyEgypt(GameDriver& game) {
    AskAboutEgypt(game);
    game.Tap("lockLevelInfo/BtnBuy");
    game.WaitForPopup(PopupType::levelUnlockConfirm);
}

// Jumps straight to the pack instead of tapping through the pack list, so it can also be used when
// another pack's stages are already on screen.
void ListStages(GameDriver& game, int levelID) {
    LevelPacks::GoTo(levelID);
    game.WaitForScreen(SceneType::SelectStage);
}

// Backs out of whatever a clear brings before that popup, except the clear popup, which lies under the later ones.
void DismissPopupsUntil(GameDriver& game, PopupType wanted) {
    // A blocked screen counts as not ready yet, so back is pressed only once a popup can take it.
    const auto somethingToAnswer = [&] {
        return game.Manager().IsPopupOpening() && game.TopPopup() != PopupType::clear &&
               !game.Manager().IsScreenBlocked();
    };
    // A popup that ignores the back key would keep this loop going; the bound turns that into an
    // error that names the popup.
    for (int frames = 0; frames < 3000; ++frames) {
        game.WaitUntil(somethingToAnswer, NameOf(wanted));
        // Checked before back is pressed, so the wanted popup is still open when the caller gets
        // control.
        if (game.TopPopup() == wanted)
            return;
        game.Back();
    }
    throw Engine::Error("the popup {} does not close", NameOf(game.TopPopup()));
}

// The path of the button that shows that stage now; empty when it has no row.
std::string StagePath(GameDriver& game, int puzzleID) {
    // Searches by the number printed on the button, not by its place in the list, so a path should
    // be asked for again after the list has moved or changed pack. Inactive buttons are passed
    // over, whatever their label holds.
    for (const Engine::SceneObject* row : game.Get("Stages/Rows").Children()) {
        for (const Engine::SceneObject* button : row->Children()) {
            std::string path = fmt::format("Stages/{}/{}", row->Name(), button->Name());
            if (button->IsActive() && game.Text(path + "/Number") == std::to_string(puzzleID))
                return path;
        }
    }
    return "";
}

TEST(Menus, LeadThroughAPackToAStageAndBackAgain) {
    // Standing at stage 9 means that stages 1 to 8 are cleared with three stars apiece, which
    // gives the 8 cleared and 8 * 3 = 24 stars expected below.
    GameDriver game(Save().AtStage(2, 9));
    ListPacks(game);
    EXPECT_EQ(game.Text("SelectLevel/OpenPacks"), "3/20");
    EXPECT_FALSE(game.IsShown("SelectLevel/BtnShop"));

    game.Tap("HomeList/01");
    game.WaitForScreen(SceneType::SelectStage);
    const int stages = LevelPacks::GetProgress(2).total;
    EXPECT_EQ(game.Text("SelectStage/Cleared"), fmt::format("8/{}", stages));
    EXPECT_EQ(game.Text("SelectStage/PackStars"), fmt::format("24 / {}", stages * 3));
    EXPECT_FALSE(game.Publisher().Events("click_street").empty());

    // Stage 10 comes right after the open stage 9, so it is the nearest locked one. The second's
    // wait gives a wrong change of screen time to happen before the check.
    game.Tap(StagePath(game, 10));
    game.Wait(1);
    EXPECT_EQ(game.Screen(), SceneType::SelectStage) << "a locked stage was entered";

    game.Tap(StagePath(game, 9));
    game.WaitForScreen(SceneType::Game);
    EXPECT_EQ(GlobalData::CurLevelID, 2);
    EXPECT_EQ(GlobalData::CurPuzzleID, 9);

    game.WaitForBoard();
    game.Tap("Game/BtnBack");
    game.WaitForScreen(SceneType::SelectStage);
    game.Back();
    game.WaitForScreen(SceneType::SelectLevel);
    game.Back();
    game.WaitForScreen(SceneType::title);
}

TEST(Menus, ThePackListAlwaysOpensAtTheTopOfTheHomeTab) {
    GameDriver game(Save().AtStage(EGYPT, 2));
    ListPacks(game);
    // Scrolls the home list away from its top, so that the tap on HomeList/00 at the end has
    // something to prove.
    game.TurnWheel(game.PointOf("HomeList/01"), -8);
    game.Wait(1);
    game.Tap("TabTravel");
    // The same label counted the home packs before; on the travel tab it counts the two travel
    // packs, of which Egypt is open.
    EXPECT_EQ(game.Text("SelectLevel/OpenPacks"), "1/2");
    game.TapWhenReady("TravelList/00");
    game.WaitForScreen(SceneType::SelectStage);

    game.Tap("SelectStage/BtnPrev");
    game.WaitForScreen(SceneType::SelectLevel);
    game.Tap("HomeList/00");
    game.WaitForScreen(SceneType::SelectStage);
    // Pack 1 was reached from a travel pack's stages without touching a tab, so the list came back
    // on the home tab and at its top.
    EXPECT_EQ(GlobalData::CurLevelID, 1);
}

TEST(Menus, TheStageListOpensOnTheNextStageOrElseAtItsStart) {
    GameDriver game(Save().AtStage(3, 43));
    ListStages(game, 3);
    // Being tappable means that the button lies in view, so the list must have scrolled down to
    // stage 43 by itself.
    EXPECT_TRUE(game.CanTap(StagePath(game, 43)));
    for (const int id : {42, 43, 44}) {
        EXPECT_EQ(game.IsShown(StagePath(game, id) + "/Next"), id == 43) << id;
        EXPECT_EQ(game.IsShown(StagePath(game, id) + "/Locked"), id == 44) << id;
    }

    // Pack 2 lies before the save's position and has no next stage left, so the list has to start
    // at stage 1.
    ListStages(game, 2);
    EXPECT_TRUE(game.CanTap(StagePath(game, 1)));
}

TEST(Menus, WithEveryStageOpenTheListOpensOnTheFirstStageNotCleared) {
    GameDriver game(Save().AtStage(1, 10));
    UserStorage::AllStageOpen = true;
    // Played through the switch: only the stage after it is open in the record.
    TableStage::instance().SetStageClear(3, 43, 3, 20, Tarnex::GameClearResult::good);
    ListStages(game, 3);
    // Stage 43 is cleared and 44 is open in the record, yet stage 1 is the first without a clear
    // and wins.
    EXPECT_TRUE(game.CanTap(StagePath(game, 1)));
}

TEST(Menus, DraggingACardScrollsTheListWithoutChoosingIt) {
    GameDriver game(Save().AtStage(20, 1));
    ListPacks(game);
    // Both points are taken before any scrolling, because the cards move away from them
    // afterwards.
    const Engine::Vec2 low = game.PointOf("HomeList/03");
    const Engine::Vec2 high = game.PointOf("HomeList/00");
    // These drags start and end on cards, so one mistaken for a tap would leave the pack list and
    // fail the assertion below.
    for (int fling = 0; fling < 6; ++fling)
        game.Drag(low, high);
    game.Wait(2);
    ASSERT_EQ(game.Screen(), SceneType::SelectLevel);

    // With the list at its end, a fixed height in the card column meets the last pack, 20, which
    // the save has opened.
    game.TapAt({low.x, 120});
    game.WaitForScreen(SceneType::SelectStage);
    EXPECT_EQ(GlobalData::CurLevelID, 20);
}

TEST(PackUnlock, AStarPackShowsHowManyStarsAreMissing) {
    // Fifteen cleared stages give 45 stars, and 45 / 60 is the 0.75 of the gauge. The many coins
    // show that a star pack offers no purchase even to a rich player.
    GameDriver game(Save().AtStage(1, 16).WithCoins(9999));
    ListPacks(game);
    game.Tap("HomeList/01");
    game.WaitForPopup(PopupType::lockLevelInfo);
    EXPECT_EQ(game.Text("lockLevelInfo/State"), "(45 / 60)");
    EXPECT_FLOAT_EQ(game.Get("lockLevelInfo/Gauge").Get<Engine::ProgressBar>().Value(), 0.75);
    EXPECT_FALSE(game.IsShown("lockLevelInfo/BtnBuy"));
}

TEST(PackUnlock, TheClearThatBringsEnoughStarsOpensThePack) {
    // Nineteen cleared stages give 57 stars, three short of the 60 that pack 2 needs, so the solve
    // has to earn all three.
    GameDriver game(Save().AtStage(1, 20));
    game.EnterStage(1, 20);
    ASSERT_TRUE(game.Manager().IsLevelLocked(2));
    game.SolveStage();
    DismissPopupsUntil(game, PopupType::levelUnlockConfirm);
    game.Tap("levelUnlockConfirm/BtnGo");
    game.WaitForScreen(SceneType::SelectStage);
    EXPECT_EQ(GlobalData::CurLevelID, 2);
    EXPECT_TRUE(game.CanTap(StagePath(game, 1)));
}

TEST(PackUnlock, TheFirstClearOfTheLastStageCelebratesThePack) {
    // The language is fixed because the pack's name is compared in English.
    GameDriver game(Save().AtStage(1, LAST_STAGE).InLanguage("en"));
    game.EnterStage(1, LAST_STAGE);
    game.SolveStage();
    DismissPopupsUntil(game, PopupType::StageAllClear);
    EXPECT_EQ(game.Text("StageAllClear/Name"), "Sunny Lawn");
    game.Tap("StageAllClear/BtnClose");
    EXPECT_TRUE(game.IsOpen(PopupType::clear));
}

TEST(PackUnlock, TheOlderPurchasePaysForItsLastVideoAndOpensThePack) {
    GameDriver game(Save().AtStage(1, 5));
    // One video is left, so watching it has to bring coins and also make the video offer
    // disappear.
    UserStorage::AdCountForCoin = 1;
    game.Manager().OpenPopup<PanelThemePurchase>(PopupType::themePurchase)->Set(EGYPT);
    game.TapWhenReady("themePurchase/Video/OnCoin");
    game.WaitUntilHidden("themePurchase/Video");
    EXPECT_GT(UserStorage::Coin.Get(), 0);

    game.TapWhenReady("themePurchase/BtnBuy");
    game.TapWhenReady("levelUnlockConfirm/BtnLater");
    EXPECT_TRUE(game.Manager().IsLevelUnlocked(EGYPT));
    EXPECT_FALSE(game.Manager().IsPopupOpening());
}

TEST(PackUnlock, TheOfferFollowsTheCoins) {
    GameDriver game(Save().AtStage(1, 5).WithCoins(EGYPT_PRICE - 1));
    AskAboutEgypt(game);
    // The reference is kept while the coins change, so both colour checks read the same sprite and
    // not a rebuilt popup.
    const Engine::Sprite& fill = game.Get("lockLevelInfo/Fill").Get<Engine::Sprite>();
    EXPECT_FALSE(game.IsShown("lockLevelInfo/BtnBuy"));
    EXPECT_TRUE(game.IsShown("TravelList/00/TooDear"));
    EXPECT_GT(fill.color.r, 0);

    // The 500th coin arrives while the popup is open; the button, the fill and the list row behind
    // must follow without being reopened.
    UserStorage::Coin += 1;
    EXPECT_TRUE(game.CanTap("lockLevelInfo/BtnBuy"));
    EXPECT_EQ(fill.color.r, 0);
    game.Tap("lockLevelInfo/BtnLater");
    EXPECT_TRUE(game.IsShown("TravelList/00/Affordable"));
}

TEST(PackUnlock, BuyingAndGoingShowsAnAdAndThenThePacksStages) {
    GameDriver game(Save().AtStage(1, 5).WithCoins(EGYPT_PRICE));
    BuyEgypt(game);
    EXPECT_EQ(UserStorage::Coin.Get(), 0);
    EXPECT_THAT(game.Publisher().Events("cost_coin").at(0), HasSubstr("PanelLockLevelInfo"));

    game.Tap("levelUnlockConfirm/BtnGo");
    // The ad comes before the change of screen, which leaves a moment in which a second answer
    // could still arrive.
    EXPECT_EQ(game.Screen(), SceneType::SelectLevel);
    // Too late to answer otherwise.
    game.Manager().GetOpeningPopup(PopupType::levelUnlockConfirm)->OnBackKey();
    game.WaitForScreen(SceneType::SelectStage);
    EXPECT_EQ(UserStorage::CurLevelID.Get(), EGYPT);
    EXPECT_TRUE(game.IsShown("SelectStage/BgTravel"));
    EXPECT_FALSE(game.IsOpen(PopupType::lockLevelInfo));
    // One matcher means exactly one event. The pattern accepts the 1 with or without quotes.
    EXPECT_THAT(game.Publisher().Events("unlock_new_level"), ElementsAre(ContainsRegex(R"("claimed": *"?1)")));
}

TEST(PackUnlock, TheBackKeyMeansLaterAndLeavesNothingToBuyTwice) {
    // Coins for two purchases make a double charge visible: one leaves 500, two would leave 0.
    GameDriver game(Save().AtStage(1, 5).WithCoins(2 * EGYPT_PRICE));
    BuyEgypt(game);
    game.Back();
    EXPECT_FALSE(game.Manager().IsPopupOpening());
    EXPECT_EQ(UserStorage::Coin.Get(), EGYPT_PRICE);
    EXPECT_EQ(game.Text("SelectLevel/OpenPacks"), "1/2");
    EXPECT_EQ(game.Text("TabTravel/Count"), "1/2");
    EXPECT_EQ(game.Text("TabHome/Count"), "1/20");
    EXPECT_FALSE(game.IsShown("TravelGuide"));
    EXPECT_TRUE(game.IsShown("TravelList/00/New"));

    // The same row that offered the pack for sale now leads straight to its stages, and entering
    // them removes the mark for new.
    game.Tap("TravelList/00");
    game.WaitForScreen(SceneType::SelectStage);
    EXPECT_FALSE(LevelPacks::IsNew(EGYPT));
}

TEST(PackUnlock, TheAllClearNoticeLeadsToThePackList) {
    // One star a stage is too few for the second pack.
    GameDriver game(Save().AtStage(1, 2).With([] {
        // Stage 1 already has three stars from the save, and the 49 stages here add one each: 52,
        // below the 60 of pack 2. Pack 1 is thus finished with no other pack to go on to.
        for (int stage = 2; stage <= LAST_STAGE; ++stage)
            TableStage::instance().SetStageClear(1, stage, 1, 99, Tarnex::GameClearResult::good);
    }));
    game.TapWhenReady("title/BtnStart");
    game.TapWhenReady("noticeAllLevelClear/BtnOK");
    game.WaitForScreen(SceneType::SelectLevel);
    EXPECT_FALSE(game.Manager().IsPopupOpening());
}

} // namespace
