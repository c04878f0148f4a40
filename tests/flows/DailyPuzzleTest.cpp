/*
 * Plays the daily puzzles through a driven game: entering from the title or from a clear, solving
 * a set of three, and letting midnight pass. The driver taps and waits as a player would, while
 * the checks read the game's shared state directly, namely the stored profile, the board and the
 * coins found. That state outlives a single step, so expected values are worked out before the
 * action that changes them. Time is moved by the driver, and most tests ask for trusted time.
 */
#include "engine/core/Error.h"
#include "engine/sound/Sound.h"
#include "play/stage/GameControllerBase.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

#include <gtest/gtest.h>

namespace {

// No log-in gift and no new cat gets in this player's way.
Save Regular() {
    return Save().AtStage(1, 12).With([] {
        UserStorage::FirstAttendance = false;
        for (const int catID : TableLevelPack::instance().GetCatIDs(1))
            UserStorage::AddMyCat(catID);
    });
}

// Returns only once the board is ready, so a caller may move blocks at once. The step is the part
// of the entry popup that must be showing, which tells how far into the day's set the player is.
void StartFrom(GameDriver& game, std::string_view button, std::string_view step) {
    game.TapWhenReady(button);
    game.WaitForPopup(PopupType::dailyPuzzleEnter);
    EXPECT_TRUE(game.IsShown(fmt::format("dailyPuzzleEnter/{}", step)));
    game.Tap("dailyPuzzleEnter/BtnStart");
    game.WaitForScreen(SceneType::DailyPuzzle);
    game.WaitForBoard();
}

bool BoardIs(int day, int index) {
    return GameControllerBase::GameBoard == TablePuzzle::instance().GetDailyPuzzle(day, index);
}

// A block other than the cat that can slide somewhere, and the cell it would go to.
std::pair<int, int> AnyOtherMove() {
    // Each legal move is a whole board, and its highlighted block is the one that moved. Index 0
    // is the cat, so those boards are passed over. The offset returned comes from the board after
    // the move.
    for (const Board& next : GameControllerBase::GameBoard.GetLegalMoves()) {
        if (const int index = next.HighlightIndex(); index != 0)
            return {index, next.Blocks()[index].Offset()};
    }
    throw Engine::Error("no block but the cat can move");
}

// Both of the paid-undo tip's buttons go on with the undo here too, so that the tip never stays over the board.
TEST(DailyPuzzles, ThePaidUndoTipLetsThePlayerGoOn) {
    GameDriver game(Regular().WithCoins(10), {.trustedTime = true});
    StartFrom(game, "title/BtnDaily", "Step1");
    const auto [index, cell] = AnyOtherMove();
    const int home = GameControllerBase::GameBoard.Blocks()[index].Offset();
    // Even moves go out and odd ones come back, so the six end at home, and the six undos end
    // there too. That leaves the same cell free for the last move of the test.
    for (int move = 0; move < 6; ++move)
        game.MoveBlock(index, move % 2 == 0 ? cell : home);
    for (int undo = 0; undo < 6; ++undo) {
        game.Tap("BtnUnDo");
        game.Wait(0.5);
    }
    // The first five undos are free, and the sixth tap brings up the tip instead. Its button
    // carries out that undo for 3 coins, which takes the 10 coins to 7.
    game.TapWhenReady("TutorialUndoStep/BtnEquip");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsShown("TutorialUndoStep"));
    EXPECT_EQ(UserStorage::Coin, 7);
    game.WaitForBoard();
    game.MoveBlock(index, cell);
}

TEST(DailyPuzzles, ThreeArePlayedForTheirGiftsAndTheNextSetOpensAtMidnight) {
    GameDriver game(Regular(), {.trustedTime = true});
    const int stars = UserStorage::TotalStar;
    StartFrom(game, "title/BtnDaily", "Step1");

    const TablePuzzle& puzzles = TablePuzzle::instance();
    const char* stepsAfter[] = {"Step2", "Step3", "Clear"};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        game.WaitForBoard();
        EXPECT_TRUE(BoardIs(1, index));
        EXPECT_EQ(game.Text("DailyPuzzle/Info"), fmt::format("{}/3", index + 1));
        // Both counts are taken before solving, since the clear pays straight into storage. The
        // gift is added to just one of them, according to its type.
        int hints = UserStorage::Hint;
        int coins = UserStorage::Coin;
        (puzzles.GetDailyPuzzleRewardType(1, index) == PuzzleRewardType::Hint ? hints : coins) +=
            puzzles.GetDailyPuzzleRewardNum(1, index);
        // In place of those that chance would hide.
        game.Manager().ClearCoins();
        // Two found coins are put in by hand to make the payout exact. If the gift is hints, coins
        // rise by 2; if it is coins, they rise by the gift plus 2.
        GlobalData::SearchedCoin += 2;
        coins += 2;
        game.SolveStage();

        game.WaitForPopup(PopupType::clearDailyPuzzle);
        game.WaitUntilTappable("clearDailyPuzzle/BtnClose");
        EXPECT_EQ(UserStorage::Hint.Get(), hints);
        EXPECT_EQ(UserStorage::Coin.Get(), coins);
        EXPECT_TRUE(game.IsShown(fmt::format("clearDailyPuzzle/{}", stepsAfter[index])));
        EXPECT_EQ(game.IsShown("clearDailyPuzzle/BtnNext"), index < 2);
        game.Tap(index < 2 ? "clearDailyPuzzle/BtnNext" : "clearDailyPuzzle/BtnClose");
    }
    game.WaitForScreen(SceneType::title);
    EXPECT_EQ(UserStorage::TotalStar.Get(), stars);
    EXPECT_FALSE(Engine::Sound::IsPaused(Engine::Sound::Category::BGM));
    EXPECT_FALSE(game.IsShown("title/BtnDaily/On"));
    // Thirteen hours and some minutes remain, so the 14 hours waited below are enough to cross
    // midnight.
    EXPECT_EQ(game.Text("title/BtnDaily/Remain").substr(0, 3), "13:");

    // The phone's own clock wins nothing.
    game.JumpClock(std::chrono::days(1));
    game.Wait(1);
    EXPECT_FALSE(UserStorage::DailyPuzzleOpen);

    // The time passes while the game is paused, so the new set has to be noticed on resuming.
    game.Pause();
    game.Wait(14 * 3600);
    game.Resume();
    StartFrom(game, "title/BtnDaily", "Step1");
    EXPECT_TRUE(BoardIs(2, 0));
}

// Every row starts at day 7, index 2. A stored date of 03/13 is still ahead and changes nothing.
// 03/12 is due, so the day becomes 8 and the index returns to 1. 03/07 is days late and still adds
// only one day, and a date that can't be read counts as due.
TEST(DailyPuzzles, EachOpeningIsOneDayOnHoweverLongThePlayerWasAway) {
    const struct {
        const char* stored;
        int day;
        int index;
        const char* storedAfter;
    } cases[] = {
        {"03/13/2025", 7, 2, "03/13/2025"},
        {"03/12/2025", 8, 1, "03/13/2025"},
        {"03/07/2025", 8, 1, "03/13/2025"},
        {"13 mars", 8, 1, "03/13/2025"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored);
        EarlierLaunch([&] {
            GameDriver game(Regular().With([&] {
                UserStorage::NextDailyPuzzleOpenDate = row.stored;
                UserStorage::CurDailyDay = 7;
                UserStorage::CurDailyIndex = 2;
            }));
            game.Wait(1);
            EXPECT_EQ(UserStorage::CurDailyDay.Get(), row.day);
            EXPECT_EQ(UserStorage::CurDailyIndex.Get(), row.index);
            EXPECT_EQ(UserStorage::NextDailyPuzzleOpenDate.Get(), row.storedAfter);
        });
    }
}

TEST(DailyPuzzles, OneEnteredFromAClearStaysAsItIsThroughMidnightAndAChangeOfCat) {
    GameDriver game(Regular(), {.trustedTime = true});
    game.EnterStage(1, 12);
    // Without found coins to begin with, the check for zero below would pass even if entering the
    // daily puzzle kept them.
    GlobalData::SearchedCoin += 2;
    game.SolveStage();
    StartFrom(game, "clear/BtnDaily", "Step1");
    EXPECT_FALSE(game.IsOpen(PopupType::clear));
    EXPECT_EQ(GlobalData::SearchedCoin, 0);

    game.Pause();
    game.Wait(15 * 3600);
    game.Resume();
    const Engine::Handle<Engine::SceneObject> cat = GameControllerBase::gameObjs.front();
    // A change of cat is announced in the middle of the puzzle. The handle taken before it shows
    // that the very same object is still in front, not a new one that looks alike.
    game.Manager().OnChangePlayer();
    game.Wait(2);
    EXPECT_EQ(GameControllerBase::gameObjs.front(), cat);
    EXPECT_EQ(cat->Tag(), "DailyPlayer");
    EXPECT_EQ(UserStorage::CurDailyDay.Get(), 1);

    game.Back();
    game.TapWhenReady("pauseDailyPuzzle/BtnExit");
    game.WaitForScreen(SceneType::title);
    // The day that fell due during the puzzle is counted only after the player has left for the
    // title.
    EXPECT_EQ(UserStorage::CurDailyDay.Get(), 2);
}

} // namespace
