/*
 * Takes a new player through the first six stages and then restarts the game to see that
 * everything was kept. Each helper plays one stage and its lesson: the first cat, hints, the
 * hidden coin, undo, fewer moves and the video bonus. They depend on each other, because each
 * starts on the stage where the last one ended and expects the coins and hints it left. Progress
 * is made through the real buttons, with the driver solving the boards.
 */
#include "engine/ui/Localization.h"
#include "engine/ui/UiButton.h"
#include "play/stage/GameControllerBase.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "shell/framework/GlobalData.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

#include <algorithm>

namespace {

// Slides the first obstacle that has room, `count` times.
void WasteMoves(GameDriver& game, int count) {
    // A legal move is a whole board, so the moved block is found by comparing it with the current
    // one. The search starts at 1 to leave out the cat at 0. It returns right after moving,
    // because the board it refers to has then changed. If no obstacle can move, nothing happens
    // and fewer moves are made.
    const auto shuffle = [&] {
        const Board& board = GameControllerBase::GameBoard;
        for (const Board& next : board.GetLegalMoves()) {
            for (int index = 1; index < std::ssize(board.Blocks()); ++index) {
                if (next.Blocks()[index] != board.Blocks()[index])
                    return game.MoveBlock(index, next.Blocks()[index].Offset());
            }
        }
    };
    for (int i = 0; i < count; ++i)
        shuffle();
}

int Moves(GameDriver& game) {
    return std::stoi(game.Text("MoveCount"));
}

// Accepts whatever a clear brings, with the last button of each popup, until the clear popup is left on top.
void AcceptRewards(GameDriver& game) {
    game.WaitUntil(
        [&] {
            const std::vector<Engine::SceneObject*> reachable = game.Tappable();
            const auto button = std::find_if(reachable.rbegin(), reachable.rend(),
                                             [](auto* object) { return object->template Find<Engine::UiButton>(); });
            // Each poll taps at most one button, and only while something covers the clear popup.
            // Once that is on top, its buttons are left to the caller, who chooses between going
            // on and replaying.
            if (game.IsOpen(PopupType::clear) && game.TopPopup() != PopupType::clear && button != reachable.rend())
                game.Tap(**button);
            return game.CanTap("clear/BtnNext");
        },
        "the clear popup's buttons");
}

void GoOnAfterClear(GameDriver& game) {
    // Read before the tap, because the tap is what changes it.
    const int cleared = GlobalData::CurPuzzleID;
    AcceptRewards(game);
    game.Tap("clear/BtnNext");
    game.WaitUntil([&] { return GlobalData::CurPuzzleID == cleared + 1; }, "the next stage");
}

void Undo(GameDriver& game) {
    game.TapWhenReady("BtnUnDo");
    game.Wait(0.4);
}

void FollowTheFirstHintToTheFirstCat(GameDriver& game) {
    game.TapWhenReady("BtnStart");
    game.WaitUntilShown("tutorialStageEnter");
    game.WaitForBoard();
    EXPECT_TRUE(GameControllerBase::HintMode);
    game.SolveStage();
    game.WaitForPopup(PopupType::playerReward);
    EXPECT_EQ(game.Text("clear/Grade"), Engine::Localization::Get("QJ_UI_0042"));
    GoOnAfterClear(game);
    EXPECT_TRUE(UserStorage::HasCat(1));
    EXPECT_EQ(UserStorage::Coin, 20);
}

void LearnOfHintsAndWatchAVideoForOne(GameDriver& game) {
    game.TapWhenReady("TutorialHint/BtnClose");
    EXPECT_TRUE(game.IsShown("TutorialHint/Lable_step_2"));
    game.Tap("TutorialHint/BtnClose");

    game.TapWhenReady("BtnHint");
    game.WaitForPopup(PopupType::hint);
    EXPECT_FALSE(game.IsShown("hint/BtnOK"));
    game.TapWhenReady("hint/BtnVideo");
    game.WaitUntil([] { return GameControllerBase::HintMode; }, "hint mode");
    game.SolveStage();
    GoOnAfterClear(game);
    // The video switched hint mode on directly, so no hint was ever added to the store.
    EXPECT_EQ(UserStorage::Hint, 0);
}

void FindTheHiddenCoin(GameDriver& game) {
    game.TapWhenReady("TutorialCoin/BtnClose");
    game.SolveStage();
    GoOnAfterClear(game);
    EXPECT_EQ(UserStorage::Coin, 41);
}

// Seven moves are made and five undone for free. The sixth undo only brings up the tip, whose
// button carries it out for 3 coins: 41 becomes 38, and 7 moves less 6 undos leave 1. A replay
// then sets the count to 0.
void UndoFreelyThenForCoinsAndRetry(GameDriver& game) {
    game.WaitForBoard();
    WasteMoves(game, 7);
    for (int i = 0; i < 5; ++i)
        Undo(game);
    EXPECT_EQ(UserStorage::Coin, 41);
    Undo(game);
    game.TapWhenReady("TutorialUndoStep/BtnEquip");
    game.Wait(0.4);
    EXPECT_EQ(UserStorage::Coin, 38);
    EXPECT_EQ(Moves(game), 1);

    game.TapWhenReady("BtnPause");
    game.TapWhenReady("pause/BtnReplay");
    game.TapWhenReady("retryConfirm/BtnOK");
    game.WaitForBoard();
    EXPECT_EQ(Moves(game), 0);
    game.SolveStage();
    GoOnAfterClear(game);
}

void HaveMovesTakenOff(GameDriver& game) {
    game.WaitForBoard();
    WasteMoves(game, 10);
    game.TapWhenReady("BtnRetry");
    game.TapWhenReady("retryConfirm/BtnMoveMinus");
    game.WaitUntilTappable("moveReward/BtnClaim");
    // The number on the popup is negative, and the count is already lowered before the claim:
    // "-3", for example, would leave 7 of the 10 moves.
    EXPECT_EQ(Moves(game), 10 + std::stoi(game.Text("moveReward/Number")));
    EXPECT_LT(Moves(game), 10);
    game.Tap("moveReward/BtnClaim");
    game.SolveStage();
    GoOnAfterClear(game);
}

// The bonus for a video is hints three times in ten, so this replays the stage until it has been.
void EarnAHintAndSpendIt(GameDriver& game) {
    // Replaying stops as soon as a hint is in store. At three in ten, 30 rounds without one happen
    // about once in 44,000 runs.
    for (int round = 0; UserStorage::Hint == 0 && round < 30; ++round) {
        if (game.IsShown("TutorialHint"))
            game.TapWhenReady("TutorialHint/BtnClose");
        game.SolveStage();
        game.WaitUntilTappable("clear/BtnSkip");
        if (game.IsShown("clear/BtnReward/OnHint")) {
            game.Tap("clear/BtnReward/OnHint");
            game.WaitForPopup(PopupType::hintStageReward);
        }
        AcceptRewards(game);
        game.Tap("clear/BtnReplay");
        game.WaitUntilHidden("clear");
    }
    if (game.IsShown("TutorialHint"))
        game.TapWhenReady("TutorialHint/BtnClose");

    // Taken after the loop, since the size of the gift is not fixed here; only the difference of
    // one is checked.
    const int hints = UserStorage::Hint;
    game.TapWhenReady("BtnHint");
    game.TapWhenReady("hint/BtnOK");
    game.SolveStage();
    EXPECT_EQ(UserStorage::Hint, hints - 1);
    // The hint mode won by a video in the second stage is not counted as a use.
    EXPECT_EQ(UserStorage::HintUseTimes, 1);
    GoOnAfterClear(game);
}

TEST(MainRoad, ANewPlayerGetsThroughSixStagesAndFindsThemAgainAfterARestart) {
    TemporaryFolder save;
    const GameOptions options{.driver = {.folder = save.Path()}};
    EarlierLaunch([&] {
        GameDriver game({}, options);
        FollowTheFirstHintToTheFirstCat(game);
        LearnOfHintsAndWatchAVideoForOne(game);
        FindTheHiddenCoin(game);
        UndoFreelyThenForCoinsAndRetry(game);
        HaveMovesTakenOff(game);
        EarnAHintAndSpendIt(game);
        EXPECT_TRUE(game.LoggedErrors().empty());
    });

    GameDriver game({}, options);
    EXPECT_EQ(TableStage::instance().GetClearedStageNum(1), 6);
    EXPECT_TRUE(UserStorage::HasCat(1));
    // Only a lower bound, because the number of replays and their bonuses depend on chance.
    EXPECT_GE(UserStorage::Coin, 83);
    game.TapWhenReady("BtnStart");
    game.WaitForScreen(SceneType::Game);
    EXPECT_EQ(game.Text("StageNumber"), "7");
}

} // namespace
