#include "economy/packs/LevelPacks.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/ProgressBar.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

namespace {

constexpr int EGYPT = 101;
constexpr int EGYPT_PRICE = 500;

void ListPacks(GameDriver& game) {
    game.Manager().ChangeTo(SceneType::SelectLevel);
    game.WaitForScreen(SceneType::SelectLevel);
}

void AskAboutEgypt(GameDriver& game) {
    ListPacks(game);
    game.Tap("TabTravel");
    game.TapWhenReady("TravelList/00");
    game.WaitForPopup(PopupType::lockLevelInfo);
}

void BuyEgypt(GameDriver& game) {
    AskAboutEgypt(game);
    game.Tap("lockLevelInfo/BtnBuy");
    game.WaitForPopup(PopupType::levelUnlockConfirm);
}

void ListStages(GameDriver& game, int levelID) {
    LevelPacks::GoTo(levelID);
    game.WaitForScreen(SceneType::SelectStage);
}

// The path of the button that shows that stage now; empty when it has no row.
std::string StagePath(GameDriver& game, int puzzleID) {
    for (const Engine::SceneObject* row : game.Get("Stages/Rows").Children()) {
        for (const Engine::SceneObject* button : row->Children()) {
            const std::string path = fmt::format("Stages/{}/{}", row->Name(), button->Name());
            if (button->IsActive() && game.Text(path + "/Number") == std::to_string(puzzleID))
                return path;
        }
    }
    return "";
}

TEST(Menus, LeadThroughAPackToAStageAndBackAgain) {
    GameDriver game(Save().AtStage(2, 9));
    ListPacks(game);
    EXPECT_EQ(game.Text("SelectLevel/OpenPacks"), "3/20");
    EXPECT_FALSE(game.IsShown("SelectLevel/BtnShop"));

    game.Tap("HomeList/01");
    game.WaitForScreen(SceneType::SelectStage);
    const int stages = LevelPacks::GetProgress(2).total;
    EXPECT_EQ(game.Text("SelectStage/Cleared"), fmt::format("8/{}", stages));
    EXPECT_EQ(game.Text("SelectStage/PackStars"), fmt::format("24 / {}", stages * 3));

    game.Tap(StagePath(game, 10));
    game.Wait(1);
    EXPECT_EQ(game.Screen(), SceneType::SelectStage) << "a locked stage was entered";

    game.Tap(StagePath(game, 9));
    game.WaitForScreen(SceneType::Game);
    EXPECT_EQ(GlobalData::CurLevelID, 2);
    EXPECT_EQ(GlobalData::CurPuzzleID, 9);

    ListStages(game, 2);
    game.Back();
    game.WaitForScreen(SceneType::SelectLevel);
}

TEST(Menus, ThePackListAlwaysOpensAtTheTopOfTheHomeTab) {
    GameDriver game(Save().AtStage(EGYPT, 2));
    ListPacks(game);
    game.TurnWheel(game.PointOf("HomeList/01"), -8);
    game.Wait(1);
    game.Tap("TabTravel");
    EXPECT_EQ(game.Text("SelectLevel/OpenPacks"), "1/2");
    game.TapWhenReady("TravelList/00");
    game.WaitForScreen(SceneType::SelectStage);

    game.Tap("SelectStage/BtnPrev");
    game.WaitForScreen(SceneType::SelectLevel);
    game.Tap("HomeList/00");
    game.WaitForScreen(SceneType::SelectStage);
    EXPECT_EQ(GlobalData::CurLevelID, 1);
}

TEST(Menus, TheStageListOpensOnTheNextStageOrElseAtItsStart) {
    GameDriver game(Save().AtStage(3, 43));
    ListStages(game, 3);
    EXPECT_TRUE(game.CanTap(StagePath(game, 43)));
    for (const int id : {42, 43, 44}) {
        EXPECT_EQ(game.IsShown(StagePath(game, id) + "/Next"), id == 43) << id;
        EXPECT_EQ(game.IsShown(StagePath(game, id) + "/Locked"), id == 44) << id;
    }

    ListStages(game, 2);
    EXPECT_TRUE(game.CanTap(StagePath(game, 1)));
}

TEST(Menus, DraggingACardScrollsTheListWithoutChoosingIt) {
    GameDriver game(Save().AtStage(20, 1));
    ListPacks(game);
    const Engine::Vec2 low = game.PointOf("HomeList/03");
    const Engine::Vec2 high = game.PointOf("HomeList/00");
    for (int fling = 0; fling < 6; ++fling)
        game.Drag(low, high);
    game.Wait(2);
    ASSERT_EQ(game.Screen(), SceneType::SelectLevel);

    game.TapAt({low.x, 120});
    game.WaitForScreen(SceneType::SelectStage);
    EXPECT_EQ(GlobalData::CurLevelID, 20);
}

TEST(PackUnlock, AStarPackShowsHowManyStarsAreMissing) {
    GameDriver game(Save().AtStage(1, 16).WithCoins(9999));
    ListPacks(game);
    game.Tap("HomeList/01");
    game.WaitForPopup(PopupType::lockLevelInfo);
    EXPECT_EQ(game.Text("lockLevelInfo/State"), "(45 / 60)");
    EXPECT_FLOAT_EQ(game.Get("lockLevelInfo/Gauge").Get<Engine::ProgressBar>().Value(), 0.75);
    EXPECT_FALSE(game.IsShown("lockLevelInfo/BtnBuy"));
}

TEST(PackUnlock, TheOfferFollowsTheCoins) {
    GameDriver game(Save().AtStage(1, 5).WithCoins(EGYPT_PRICE - 1));
    AskAboutEgypt(game);
    const Engine::Sprite& fill = game.Get("lockLevelInfo/Fill").Get<Engine::Sprite>();
    EXPECT_FALSE(game.IsShown("lockLevelInfo/BtnBuy"));
    EXPECT_TRUE(game.IsShown("TravelList/00/TooDear"));
    EXPECT_GT(fill.color.r, 0);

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

    game.Tap("levelUnlockConfirm/BtnGo");
    EXPECT_EQ(game.Screen(), SceneType::SelectLevel);
    // Too late to answer otherwise.
    game.Manager().GetOpeningPopup(PopupType::levelUnlockConfirm)->OnBackKey();
    game.WaitForScreen(SceneType::SelectStage);
    EXPECT_EQ(UserStorage::CurLevelID.Get(), EGYPT);
    EXPECT_TRUE(game.IsShown("SelectStage/BgTravel"));
    EXPECT_FALSE(game.IsOpen(PopupType::lockLevelInfo));
}

TEST(PackUnlock, TheBackKeyMeansLaterAndLeavesNothingToBuyTwice) {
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

    game.Tap("TravelList/00");
    game.WaitForScreen(SceneType::SelectStage);
    EXPECT_FALSE(LevelPacks::IsNew(EGYPT));
}

TEST(PackUnlock, TheAllClearNoticeLeadsToThePackList) {
    GameDriver game(Save().AtStage(1, 5));
    game.Manager().OpenPopup(PopupType::noticeAllLevelClear);
    game.TapWhenReady("noticeAllLevelClear/BtnOK");
    game.WaitForScreen(SceneType::SelectLevel);
    EXPECT_FALSE(game.Manager().IsPopupOpening());
}

} // namespace
