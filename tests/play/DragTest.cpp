/*
 * Drives blocks with a simulated finger on the fixed layout of DrawnStage and checks where they
 * land, what counts as a move and when coins are found. Two positions matter throughout: CellOf
 * reads the cell the board holds, ShownAt where the picture is, and they differ while a block
 * glides. A gesture is therefore grab, move, release and then a wait for the block before the
 * picture is compared. Coins, the save and the board are static state, which tests set up through
 * the save or by events.
 */
#include "desktop/SystemCard.h"
#include "engine/draw/Screen.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "tests/play/DrawnStage.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using enum DrawnStage::Index;

namespace {

constexpr double FRAME = Driver::FRAME_SECONDS;

TEST(Drag, LandsWhereTheFingerSendsIt) {
    // `to` is where the finger goes, in cells along the block's lane, `seconds` how long it takes,
    // and `rest` how long it holds still before lifting. After a rest the block settles on the
    // nearest cell, so 1.4 gives 1 and 1.6 gives 2. A quick move without a rest carries on: the
    // flick aimed at 1 ends at 3, the last free cell before the post.
    const struct {
        const char* gesture;
        int block;
        float to;
        double seconds;
        double rest;
        int cell;
    } cases[] = {
        {"a slow drag, short of half-way", LOG, 1.4f, 1, 0.2, 1},
        {"a slow drag, past half-way", LOG, 1.6f, 1, 0.2, 2},
        {"a slow drag let go on the move", LOG, 2, 1.5, 0, 2},
        {"a nudge", LOG, 0.3f, 0.3, 0.2, 0},
        {"a short flick", LOG, 1, 3 * FRAME, 0, 3},
        {"a fast drag into the post, then a rest", LOG, 5, 3 * FRAME, 0.2, 3},
        {"one jump far past the post, then a rest", LOG, 9, FRAME, 0.2, 3},
        {"a drag off the board", LOG, -2, 0.1, 0.2, 0},
        {"a flick up the board", GATE, 1, 3 * FRAME, 0, 0},
        {"a flick down to the edge", POST, 2, 3 * FRAME, 0, 4},
    };
    DrawnStage game;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.gesture);
        const int start = game.CellOf(row.block);
        // Read afresh for each row, because putting the block back at the end of the loop can add
        // to the total too.
        const int moves = game.Controller().TotalMove();
        game.GrabBlock(row.block);
        game.MoveTo(game.PointOfBlock(row.block, row.to), row.seconds);
        game.Wait(row.rest);
        game.Release();
        game.WaitForBlock(row.block);

        EXPECT_EQ(game.CellOf(row.block), row.cell);
        EXPECT_NEAR(game.ShownAt(row.block), row.cell, 1e-4);
        // The comparison adds 1 or 0: a gesture that ends on its starting cell is no move.
        EXPECT_EQ(game.Controller().TotalMove(), moves + (row.cell != start));
        EXPECT_FALSE(game.Manager().IsScreenBlocked());
        game.MoveBlock(row.block, start);
    }
}

TEST(Drag, AStepPastTheRangeLeavesTheBlockAndTurningBackTakesItAlong) {
    DrawnStage game;
    game.GrabBlock(LOG);
    game.MoveTo(game.PointOfBlock(LOG, 2), 0.2);
    // The finger is now at 5 but the block stays at 2. From here it follows the finger's change
    // and not its place: going back from 5 to 4 takes the block from 2 to 1.
    game.MoveTo(game.PointOfBlock(LOG, 5));
    EXPECT_NEAR(game.ShownAt(LOG), 2, 1e-3);

    game.MoveTo(game.PointOfBlock(LOG, 4), 0.2);
    game.Wait(0.2);
    game.Release();
    EXPECT_EQ(game.CellOf(LOG), 1);
}

TEST(Drag, TheBlockStaysWithItsFingerAcrossOtherBlocksAndOffTheScreen) {
    DrawnStage game;
    game.GrabBlock(LOG);
    game.MoveTo(game.PointOfBlock(CAT, 1), 0.3);
    // Far off the screen vertically, but the log lies in a row, so only x counts and it ends at 2.
    game.MoveTo({game.PointOfBlock(LOG, 2).x, -300}, 0.3);
    game.Wait(0.2);
    game.Release();
    EXPECT_EQ(game.CellOf(LOG), 2);
    EXPECT_EQ(game.CellOf(CAT), 0);
    EXPECT_THROW(game.GrabBlock(ROCK), Engine::Error);
}

TEST(Drag, ACaughtGlideAndWhatFollowsAreOneMove) {
    DrawnStage game;
    game.GrabBlock(LOG);
    game.MoveTo(game.PointOfBlock(LOG, 1), 2 * FRAME);
    game.Release();
    // The board takes the final cell on release, while the picture is still gliding towards it.
    ASSERT_EQ(game.CellOf(LOG), 3);

    const float caught = game.ShownAt(LOG);
    game.Press(game.PointOfBlock(LOG, caught + 0.5f));
    game.Wait(0.3);
    EXPECT_EQ(game.ShownAt(LOG), caught);
    // Caught between two cells, it still stops at the post.
    game.MoveTo(game.PointOfBlock(LOG, 5), 1);
    EXPECT_LE(game.ShownAt(LOG), 3.0001f);
    game.Release();
    game.WaitForBlock(LOG);

    // The glide from 0 to 3 was never finished, so the flick and the drag after the catch make one
    // move, and a single undo leads back to 0.
    EXPECT_EQ(game.Controller().TotalMove(), 1);
    game.Undo();
    EXPECT_EQ(game.CellOf(LOG), 0);
}

TEST(Drag, AFingerThatLiftsUnderAPopupStillSettlesItsBlock) {
    DrawnStage game;
    game.GrabBlock(LOG);
    game.MoveTo(game.PointOfBlock(LOG, 1.2f), 0.5);
    game.Manager().OpenNotice("Look here");
    game.Step();
    // The popup is open by now, so this movement no longer reaches the block, which settles from
    // 1.2 on cell 1.
    game.MoveTo(game.PointOfBlock(LOG, 3), 3 * FRAME);
    game.Release();
    game.WaitForBlock(LOG);
    EXPECT_NEAR(game.ShownAt(LOG), 1, 1e-4);

    game.Settle();
    game.Back();
    game.MoveBlock(LOG, 3);
    // One move for the interrupted drag and one for the move to 3, which also shows that the board
    // takes touches again.
    EXPECT_EQ(game.Controller().TotalMove(), 2);
}

TEST(Drag, ACatWithItsWayOpenRunsOutAndTakesTheCoinsOfItsRow) {
    // The layout puts down no coins of its own, so the one requested below is the only one that
    // can be counted.
    DrawnStage game(Save().With([] { GlobalData::CanPutCoin = false; }));
    // The gate still stands in the cat's row, so this is an ordinary move.
    game.MoveBlock(CAT, 1);
    EXPECT_THAT(game.Sounds(), Not(Contains("SFX_Exit")));
    game.MoveBlock(GATE, 3);

    // Cells are numbered row by row: this is row 2, column 1, which the cat covers while it stands
    // at 1.
    EventBus::Dispatch(GameEventType::RequestPutCoin, 2 * Board::Width + 1);
    game.GrabBlock(CAT);
    game.MoveTo(game.PointOfBlock(CAT, 1.3f), 0.3);
    game.Release();
    // Counted at the release, before the cat has finished its run.
    EXPECT_EQ(GlobalData::SearchedCoin, 1);
    EXPECT_THROW(game.GrabBlock(LOG), Engine::Error) << "no move may be added while the cat runs";
    game.Release();
    game.WaitForBlock(CAT);

    // Position 8 lies beyond the six columns of the layout, so the cat is drawn outside the board.
    EXPECT_NEAR(game.ShownAt(CAT), 8, 1e-4);
    EXPECT_EQ(UserStorage::ClearNum, 1);
    EXPECT_THAT(game.Sounds(), Contains("SFX_Exit"));
    EXPECT_THAT(game.Phone().haptics, Contains(Engine::Phone::Haptic::Success));
}

TEST(Drag, TakesADressedCatByWhatItWears) {
    DrawnStage game(Save().With([] { UserStorage::NextPlayer = 1; }));
    UserStorage::SetCatItems(1, {27, 41});
    game.Manager().UpdateCatBlock();
    game.WaitForBoard();
    const Engine::Vec2 glasses = game.PointOf("0/GlassPoint/item_041");
    // The difference of the two block points is one cell on the screen. Added to the glasses, it
    // moves the finger exactly one cell although it did not start on the block's own point.
    game.Drag(glasses, glasses + game.PointOfBlock(CAT, 1) - game.PointOfBlock(CAT, 0), 1);
    EXPECT_EQ(game.CellOf(CAT), 1);
    EXPECT_NE(game.Get("0/CushionPoint").FindByTag("Box"), nullptr);
}

TEST(Drag, NothingIsFeltWhileVibrationIsOff) {
    DrawnStage game(Save().With([] { UserStorage::Taptic = false; }));
    game.SolveStage();
    EXPECT_THAT(game.Phone().haptics, IsEmpty());
}

TEST(BoardCoins, OneIsFoundOnceWhenTheMoveThatUncoversItHasSettled) {
    DrawnStage game(Save().With([] { GlobalData::CanPutCoin = false; }));
    EventBus::Dispatch(GameEventType::RequestPutCoin, 1);
    // The log covers columns 0 and 1 at first, and 1 and 2 after this move, so the coin in column
    // 1 is still hidden. Only the move to 3 uncovers it.
    game.MoveBlock(LOG, 1);
    game.GrabBlock(LOG);
    game.MoveTo(game.PointOfBlock(LOG, 3), 0.5);
    EXPECT_EQ(GlobalData::SearchedCoin, 0);

    game.Release();
    game.WaitForBlock(LOG);
    EXPECT_EQ(game.Text("CoinPlus1"), "+1");
    // Takes the log from 3 to 0 and on to 2, over the same cell and off it again, which must not
    // count the coin twice.
    game.WasteMoves(2);
    EXPECT_EQ(GlobalData::SearchedCoin, 1);
}

TEST(BoardCoins, AreNotDrawnUntilTheirBlockSlidesOffThem) {
    const struct {
        int block;
        int cell;
    } cases[] = {{LOG, 0}, {CAT, 2 * Board::Width}, {GATE, 2 * Board::Width + 4}};
    DrawnStage game(Save().With([] { GlobalData::CanPutCoin = false; }));
    for (const auto& [block, cell] : cases) {
        SCOPED_TRACE(block);
        EventBus::Dispatch(GameEventType::RequestPutCoin, cell);
        const Engine::SceneObject& disc = *Engine::Scene::FindByTag("Coin")->FindChild("Normal");
        game.GrabBlock(block);
        game.Step();
        EXPECT_FALSE(disc.IsActive());
        // Far enough to bare part of the coin, but short of half a cell, so that the release
        // brings the block back over it and nothing is found.
        game.MoveTo(game.PointOfBlock(block, game.CellOf(block) + 0.4f), 0.5);
        EXPECT_TRUE(disc.IsActive());
        game.Wait(0.2);
        game.Release();
        game.WaitForBlock(block);
        EXPECT_FALSE(disc.IsActive()) << "the block has snapped back";
    }
    EXPECT_EQ(GlobalData::SearchedCoin, 0);
}

TEST(Drag, KeepsTheButtonsOutOfReachUntilTheLastBlockHasSettled) {
    DrawnStage game;
    game.GrabBlock(LOG);
    game.MoveTo(game.PointOfBlock(LOG, 1), 3 * FRAME);
    game.Release();
    // The gate is held while the log still glides. The log's settling alone must not free the
    // buttons.
    game.GrabBlock(GATE);
    game.WaitForBlock(LOG);
    EXPECT_FALSE(game.CanTap("BtnUnDo"));
    game.Release();
    game.WaitForBlock(GATE);
    EXPECT_TRUE(game.CanTap("BtnUnDo"));
}

TEST(Drag, FreesTheScreenWhenANewLayoutCutsItShort) {
    DrawnStage game;
    game.GrabBlock(LOG);
    game.Manager().ClearBlocks();
    EXPECT_FALSE(game.Manager().IsScreenBlocked());
}

TEST(Drag, DoesNotReachTheBoardThroughASystemCard) {
    DrawnStage game;
    Desktop::SystemCard::ShowFor(1, "desktop.video");
    EXPECT_ANY_THROW(game.GrabBlock(LOG));
}

TEST(Interstitial, HoldsThePlayerUntilItsEndEvenWhenTheVideoFailsAtOnce) {
    DrawnStage game;
    game.Publisher().video = ScriptedPublisher::Video::Fails;
    game.Tap("BtnBack");
    game.Wait(0.5);
    game.Back();
    EXPECT_EQ(game.TopPopup(), PopupType::adLoading);
    game.WaitForScreen(SceneType::SelectStage);
}

TEST(BoardCoins, LieOnlyUnderBlocksAndOnlyAfterAClear) {
    DrawnStage game;
    const auto layOut = [&](bool afterClear) {
        GlobalData::CanPutCoin = afterClear;
        game.Step();
        EventBus::Dispatch(GameEventType::CreatePuzzle);
        return std::ranges::count(Engine::Scene::Root().Subtree(), "Coin", &Engine::SceneObject::Tag);
    };
    std::set<long> counts;
    for (int i = 0; i < 50; ++i) {
        counts.insert(layOut(true));
        EventBus::Dispatch(GameEventType::BlockMoveEnd);
        // Passes the flag on as the layout and the end of a move have left it. No coins here means
        // that one clear serves one layout only.
        EXPECT_EQ(layOut(GlobalData::CanPutCoin), 0);
    }
    // The number of coins varies between layouts, and fifty of them must show each count from none
    // to three.
    EXPECT_EQ(counts, (std::set<long>{0, 1, 2, 3}));
    EXPECT_EQ(GlobalData::SearchedCoin, 0);
}

} // namespace
