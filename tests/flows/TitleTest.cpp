/*
 * Looks at the title screen for players at different points: which buttons it shows, which cat,
 * which popups come up by themselves, and where its start button leads. The state is mostly
 * prepared in a Save before the game starts, and the tests then compare what is on show, the
 * current pack and stage, or what was paid. Where a test starts two games, the first runs as an
 * earlier launch.
 */
#include "engine/draw/Sprite.h"
#include "engine/sound/Sound.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Gives the shown ones in the order of this list, not of the screen, and the tests compare in that
// order.
std::vector<std::string> ShownButtons(const GameDriver& game) {
    std::vector<std::string> names{"BtnStart",      "BtnOption", "BtnLevels", "BtnCats",  "BtnVideo",
                                   "BtnAttendance", "BtnDaily",  "BtnShop",   "BtnRecord"};
    std::erase_if(names, [&](const std::string& name) { return !game.IsShown("title/" + name); });
    return names;
}

TEST(Title, GreetsANewPlayerWithASilhouetteAndOneWayOn) {
    GameDriver game;
    EXPECT_THAT(ShownButtons(game), ElementsAre("BtnStart", "BtnOption"));
    EXPECT_TRUE(game.IsShown("title/StartHint"));
    EXPECT_TRUE(game.IsShown("title/NoCatMark"));
    // Black on the cat's head makes the silhouette, while the box keeps the default colour and so
    // is drawn as it is.
    EXPECT_EQ(game.Get("title/Cat_001/Head").GetBelow<Engine::Sprite>().color, (Engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(game.Get("title/box_001").Get<Engine::Sprite>().color, Engine::Color{});
    EXPECT_EQ(Engine::Sound::CurrentMusic(), "BGM_Default");

    game.Tap("title/BtnStart");
    game.WaitForScreen(SceneType::Game);
    EXPECT_EQ(std::pair(GlobalData::CurLevelID, GlobalData::CurPuzzleID), std::pair(1, 1));
}

TEST(Title, OpensItsButtonsAsTheFirstStagesAreCleared) {
    EarlierLaunch([] {
        GameDriver game(Save().AtStage(1, 4));
        EXPECT_THAT(ShownButtons(game),
                    ElementsAre("BtnStart", "BtnOption", "BtnLevels", "BtnCats", "BtnVideo", "BtnAttendance"));
        EXPECT_FALSE(game.IsShown("title/StartHint"));
    });
    // One stage further on, the daily button joins the others.
    GameDriver game(Save().AtStage(1, 5));
    EXPECT_TRUE(game.IsShown("title/BtnDaily"));
}

TEST(Title, StartResumesTheCurrentPackOrElseTheLastOpenOne) {
    // Pack 2 is open at its stage 3, so it is resumed there. Pack 1 has nothing left to play, so
    // the start goes to the last open pack, 4, at its first stage.
    const struct {
        int current;
        std::pair<int, int> expected;
    } cases[] = {{2, {2, 3}}, {1, {4, 1}}};
    GameDriver game(Save().AtStage(2, 3).With([] { TableStage::instance().Unlock(4, 1); }));
    for (const auto& row : cases) {
        UserStorage::CurLevelID = row.current;
        game.TapWhenReady("title/BtnStart");
        game.WaitForScreen(SceneType::Game);
        EXPECT_EQ(std::pair(GlobalData::CurLevelID, GlobalData::CurPuzzleID), row.expected);
        // Returns to the title, since the next row has to tap its start button again.
        game.Manager().ChangeTo(SceneType::title);
        game.WaitForScreen(SceneType::title);
    }
}

TEST(Title, StartSaysSoWhenEveryOpenPackIsCleared) {
    GameDriver game(Save().AtStage(20, 1000));
    game.Tap("title/BtnStart");
    game.WaitForPopup(PopupType::noticeAllLevelClear);
    EXPECT_EQ(game.Screen(), SceneType::title);
}

TEST(Title, ShowsTheCatLastDressedAndDropsItsBadgesOnceTheCollectionIsSeen) {
    GameDriver game(Save().AtStage(1, 8).WithCats({2}).Wearing(2, 5, {34}).With([] {
        UserStorage::DecoGuideVisible = true;
        UserStorage::SetCatIdShowedProfile(2);
        UserStorage::SaveUserData();
    }));
    for (const char* path : {"title/Cat_002/box_005", "title/Cat_002/item_034", "title/NewCat", "title/NewDeco"})
        EXPECT_TRUE(game.IsShown(path)) << path;

    // Opening and closing the collection is all it takes for both badges to go.
    game.Tap("title/BtnCats");
    game.TapWhenReady("inventory/BtnClose");
    EXPECT_FALSE(game.IsShown("title/NewCat"));
    EXPECT_FALSE(game.IsShown("title/NewDeco"));
}

TEST(Title, HandsOutWhatIsDueInOrder) {
    constexpr int REWARD_FOR_LEVEL_3 = 24;
    GameDriver game(Save().AtStage(1, 8).WithFriendship(1, 12).With([] {
        UserStorage::LevelUpCat(1);
        UserStorage::Attendance = true;
    }));
    // Each popup comes only after the one before it has been closed, and the loop closes them in
    // the expected order, so another order would leave it waiting.
    for (const PopupType due : {PopupType::attendance, PopupType::levelUp, PopupType::playerReward}) {
        game.WaitForPopup(due);
        game.Manager().ClosePopupWithoutTween(due);
    }
    // No button of the reward popup was tapped, so the cat must be the player's even if the popup
    // is just closed.
    EXPECT_TRUE(UserStorage::HasCat(REWARD_FOR_LEVEL_3));
}

TEST(Title, AVideoPaysWhatItsButtonOffersAndThenRests) {
    GameDriver game(Save().AtStage(1, 8));
    game.Publisher().video = ScriptedPublisher::Video::Fails;
    game.Tap("title/BtnVideo");
    game.Wait(3);
    // Neither amount can be below zero, so a sum of zero shows that the failed video paid nothing.
    // The button is tapped again below, so the failure must not start its rest.
    EXPECT_EQ(UserStorage::Coin + UserStorage::Hint, 0);

    game.Publisher().video = ScriptedPublisher::Video::Plays;
    // The button offers either 25 coins or 2 hints. Which one has to be read before the tap, while
    // the offer is still on show.
    const auto expected = game.IsShown("title/OnCoin") ? std::pair(25, 0) : std::pair(0, 2);
    game.Tap("title/BtnVideo");
    game.WaitUntilShown("hintStageReward");
    EXPECT_EQ(std::pair(UserStorage::Coin.Get(), UserStorage::Hint.Get()), expected);

    // Still resting after nearly three minutes, and ready again shortly after.
    game.Wait(170);
    EXPECT_FALSE(game.CanTap("title/BtnVideo"));
    game.WaitUntilTappable("title/BtnVideo", 15);
}

} // namespace
