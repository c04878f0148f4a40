/*
 * Plays whole stages on the small layout of DrawnStage, and on the shipped packs, to check rating,
 * undo, hint mode, the buttons between stages and the idle hint. The layout needs two moves, so
 * expected ratings and move counts can be worked out by hand. The board, the hint mode and the
 * current stage are static, which lets a test read or replace them directly while the controller
 * runs. After each action a test waits for the board or a button, because touches are refused
 * while something slides.
 */
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "play/retired/HintChecker.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "tests/play/DrawnStage.h"

using Tarnex::GameClearResult;
using Stage = GameControllerBase;
using enum DrawnStage::Index;

namespace {

bool IsEnabled(GameDriver& game, std::string_view button) {
    return game.Get(button).Get<Engine::UiButton>().IsInteractable();
}

std::string CurStage() {
    return TableStage::GetKey(GlobalData::CurLevelID, GlobalData::CurPuzzleID);
}

void StartHint(DrawnStage& game) {
    game.Controller().UseHint();
    game.WaitForBoard();
}

TEST(Rating, FollowsTheMovesOverTheMinimum) {
    using enum GameClearResult;
    // The minimum is 2, so the limits lie at 0, 3 and 7 moves over it: 5 moves are still
    // wonderful, 6 are great, 9 are still great and 10 are good.
    const std::pair<int, GameClearResult> cases[] = {{2, perfect}, {3, wonderful}, {5, wonderful},
                                                     {6, great},   {9, great},     {10, good}};
    DrawnStage game;
    for (const auto& [moves, expected] : cases) {
        // Moves pile up from row to row and only the difference is added, so the rows must be in
        // rising order.
        game.WasteMoves(moves - game.Controller().TotalMove());
        EXPECT_EQ(game.Controller().CalcClearResult(), expected) << moves;
    }
    EXPECT_EQ(game.Get("MoveCount").Get<Engine::Label>().color, Engine::Color::FromBytes(252, 90, 40));
}

TEST(Clear, IsRecordedOnceWithItsStarsAndFriendship) {
    DrawnStage game;
    const int starsBefore = UserStorage::TotalStar;
    EXPECT_EQ(game.Text("BestMoves"), "-/2");
    game.WasteMoves(4);
    game.SolveStage();
    // A second clear of the same stage must add nothing to the 6 moves (4 wasted and 2 to solve),
    // the 2 stars or the friendship recorded below.
    EventBus::Dispatch(GameEventType::ReqCheatClear);

    EXPECT_EQ(TableStage::instance().GetBestMoves(1, DrawnStage::STAGE), 6);
    EXPECT_EQ(UserStorage::TotalStar, starsBefore + 2);
    EXPECT_EQ(UserStorage::GetFriendShip(UserStorage::CurPlayer), 2);
    EXPECT_EQ(UserStorage::ClearNum, 1);
    EXPECT_FALSE(game.CanTap("BtnPause"));
}

TEST(Undo, FiveAreFreeThenTheTipShowsAndEachCostsThreeCoins) {
    DrawnStage game(Save().WithCoins(5));
    EXPECT_FALSE(IsEnabled(game, "BtnUnDo"));
    // The log goes 2, 0, 2, 0, 2, 0, 2. Five free undos leave two moves, with the log at 0.
    game.WasteMoves(7);
    for (int i = 0; i < 5; ++i)
        game.Undo();
    EXPECT_EQ(game.Text("FreeUndos"), "0/5");

    // Only brings up the tip: the count stays at 2 until its button is tapped, which then takes
    // back a move and 3 of the 5 coins.
    game.Undo();
    EXPECT_EQ(game.Text("MoveCount"), "2");
    game.TapWhenReady("TutorialUndoStep/BtnEquip");
    game.Wait(0.3);
    EXPECT_EQ(game.Text("MoveCount"), "1");
    EXPECT_EQ(game.Text("Coins"), "2");

    // Two coins are less than the price of three, so the undo is refused and the log stays at 2.
    game.Undo();
    EXPECT_EQ(UserStorage::Coin, 2);
    EXPECT_NEAR(game.ShownAt(LOG), 2, 1e-4);

    UserStorage::Coin = 3;
    game.Undo();
    EXPECT_EQ(UserStorage::Coin, 0);
    EXPECT_NEAR(game.ShownAt(LOG), 0, 1e-4);
    EXPECT_FALSE(IsEnabled(game, "BtnUnDo"));
}

TEST(Undo, WhileItSlidesNeitherAnotherNorATouchIsTaken) {
    DrawnStage game;
    game.MoveBlock(GATE, 3);
    game.MoveBlock(LOG, 3);
    game.Tap("BtnUnDo");
    // Comes while the log is still sliding back. If it counted, the gate would go back too and the
    // free undos would read 3/5.
    game.Tap("BtnUnDo");
    game.Press(game.PointOfBlock(LOG, game.ShownAt(LOG) + 0.5f));
    game.MoveTo(game.PointOfBlock(LOG, 3), 0.3);
    game.Release();
    game.Wait(0.3);

    EXPECT_EQ(game.Text("FreeUndos"), "4/5");
    EXPECT_EQ(game.CellOf(GATE), 3);
    EXPECT_NEAR(game.ShownAt(LOG), 0, 1e-4);
}

TEST(HintMode, OnlyTheHintedBlockMovesATapIsEnoughAndTheClearIsNotPerfect) {
    DrawnStage game;
    StartHint(game);
    EXPECT_EQ(game.Get("HintArrow").Parent(), &game.ObjectOf(GATE));
    EXPECT_NEAR(game.Get("HintArrow").ToWorld().x.y, -1, 1e-4) << "it points down";
    EXPECT_THROW(game.GrabBlock(LOG), Engine::Error);
    game.Release();

    for (const int block : {GATE, CAT}) {
        // The finger does not move between grab and release, so this is a tap, and the hinted
        // block makes its move by itself.
        game.GrabBlock(block);
        game.Release();
        game.WaitForBlock(block);
    }
    EXPECT_EQ(TableStage::instance().GetBestMoves(1, DrawnStage::STAGE), 2);
    // Two moves equal the minimum, but they were made with a hint.
    EXPECT_FALSE(TableStage::instance().IsPerfect(1, DrawnStage::STAGE));
}

TEST(HintMode, AnUndoPausesItAndResumingSolvesFromTheBoardAsItIsThen) {
    DrawnStage game;
    StartHint(game);
    game.MoveBlock(GATE, 3);
    game.Undo();
    EXPECT_FALSE(Stage::HintMode);
    EXPECT_EQ(game.Text("MoveCount"), "0");

    // Puts the post into the cat's row at column 5. From here the post must move away, the gate
    // must go down and the cat must leave, which makes three moves.
    game.MoveBlock(POST, 2);
    game.Tap("HintButton");
    EXPECT_EQ(game.SolveStage(), 3);
}

TEST(HintMode, StaysOffOnABoardWithoutASolution) {
    DrawnStage game;
    // The block in column 4 fills all six rows and cannot move, so the cat never gets past it.
    // Only the board's data is replaced.
    Stage::GameBoard = BoardText::ParseMap(BoardText::GridToMap("....C.....C.XX..C.....C.....C.....C."));
    StartHint(game);
    EXPECT_FALSE(Stage::HintMode);
    EXPECT_TRUE(game.CanTap("BtnPause"));
}

TEST(HintMode, GoesOnWhenTheHintedCatIsChanged) {
    DrawnStage game;
    StartHint(game);
    game.MoveBlock(GATE, 3);
    game.Manager().OnChangePlayer();
    // The gate is already down, so the cat's own way out is the one move left.
    EXPECT_EQ(game.SolveStage(), 1);
}

TEST(StageButtons, AskFirstAfterAMoveAndStillWorkAfterARefusal) {
    DrawnStage game;
    EXPECT_FALSE(IsEnabled(game, "BtnStageNext"));
    game.WasteMoves(1);

    game.Tap("BtnStagePrev");
    game.TapWhenReady("stageMoveConfirm/BtnCancel");
    game.TapWhenReady("BtnStagePrev");
    game.WaitForPopup(PopupType::stageMoveConfirm);
    game.Back();
    EXPECT_EQ(CurStage(), "1_10");

    game.TapWhenReady("BtnStagePrev");
    game.TapWhenReady("stageMoveConfirm/BtnOK");
    EXPECT_EQ(CurStage(), "1_9");
    // Nothing has been moved on 1_9, so this goes straight to 1_10 without a question, and the
    // stage is laid out anew with the log at 0.
    game.TapWhenReady("BtnStageNext");
    EXPECT_EQ(CurStage(), "1_10");
    EXPECT_EQ(game.CellOf(LOG), 0);
}

TEST(StageButtons, CrossOnlyFromANormalPackToOneThatExists) {
    const struct {
        int level;
        bool hasPrev;
        bool hasNext;
    } cases[] = {{1, false, true}, {2, true, true}, {16, true, true}, {20, false, false}, {102, false, false}};
    GameDriver game(Save().AtStage(1, 10).With([] { UserStorage::AllStageOpen = true; }));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        game.EnterStage(row.level, 1);
        game.WaitForBoard();
        EXPECT_EQ(IsEnabled(game, "BtnStagePrev"), row.hasPrev);
        game.EnterStage(row.level, TablePuzzle::instance().GetEndPuzzleID(row.level));
        EXPECT_EQ(IsEnabled(game, "BtnStageNext"), row.hasNext);
        game.Tap("BtnStageNext");
        // `hasNext` adds 1 or 0: where the button is disabled, the tap must leave the level as it
        // is.
        EXPECT_EQ(GlobalData::CurLevelID, row.level + row.hasNext);
    }
}

TEST(Packs, EachLaysOutAndCanBeSolvedInItsMinimum) {
    GameDriver game(Save().AtStage(1, 10));
    for (const int level : TableLevelPack::instance().GetAllLevelIdsExceptDaily()) {
        SCOPED_TRACE(level);
        game.EnterStage(level, 20);
        EXPECT_EQ(game.SolveStage(), TablePuzzle::instance().GetMinMove(level, 20));
        EXPECT_TRUE(TableStage::instance().IsPerfect(level, 20));
        // Clears may open several popups one after another, and they would lie over the next
        // pack's stage.
        while (game.TopPopup() != PopupType::none)
            game.Manager().ClosePopupWithoutTween(game.TopPopup());
    }
    EXPECT_THAT(game.LoggedErrors(), testing::IsEmpty());
}

TEST(IdleHint, OnceEnteredPointsAtABlockThreeTimesAndThenAtTheButton) {
    DrawnStage game;
    // The arrow serves both the board and the hint button, and its x position tells them apart.
    const auto pointsAtTheBoard = [&] { return game.Get("HintArrow").Position().x < 100; };
    game.Wait(6);
    EXPECT_FALSE(pointsAtTheBoard());

    Engine::Scene::Find<HintChecker>()->Enter();
    EventBus::Dispatch(GameEventType::CreatePuzzle);
    for (int i = 0; i < 4; ++i) {
        game.WasteMoves(1);
        // The arrow comes between 2.5 and 3.5 seconds after a move, so each move must start the
        // wait again. The first three times it points at the board, and the fourth time the guide
        // shows instead.
        game.Wait(2.5);
        EXPECT_FALSE(pointsAtTheBoard());
        game.Wait(1);
        EXPECT_EQ(pointsAtTheBoard(), i < 3);
        EXPECT_EQ(game.IsShown("HintGuide"), i == 3);
    }
}

} // namespace
