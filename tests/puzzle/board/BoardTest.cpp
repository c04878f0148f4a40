/*
 * Pins down the geometry and the move rules of a board: which cells blocks share, how far each can
 * slide, in what order moves are listed and what bars the cat's way out. Sample gives a fresh
 * board on each call, so a test can change one and compare it with another. The order of moves
 * matters beyond this class, as the searches' choice between equally short solutions is tested
 * too.
 */
#include "tests/puzzle/board/TestBoards.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Pair;

// The row comes before the column here, while map text puts the column first.
Block Across(int row, int column, int length) {
    return {BlockOrientation::Horizontal, Tarnex::BlockType::obstacle, row, column, length};
}

Block Upright(int row, int column, int length) {
    return {BlockOrientation::Vertical, Tarnex::BlockType::obstacle, row, column, length};
}

// Blocks: 0 the cat, 1 boxed in, 2 the obstacle at the top, 3 upright, 4 the lower obstacle, 5 along the bottom.
Board Sample() {
    return Drawn("22#..."
                 "......"
                 "B.XX.."
                 "B....."
                 "....#."
                 ".333..");
}

TEST(Block, IntersectsExactlyWhenACellIsShared) {
    // For example, Across(3, 1, 3) covers columns 1 to 3 of row 3 and Upright(1, 3, 3) covers rows
    // 1 to 3 of column 3, so they share one cell; shorten either by one and they do not.
    const struct {
        Block a, b;
        bool expected;
    } cases[] = {
        {Across(1, 0, 3), Across(1, 2, 2), true},    {Across(1, 0, 2), Across(1, 2, 2), false},
        {Across(1, 0, 3), Across(2, 0, 3), false},   {Upright(0, 4, 3), Upright(2, 4, 2), true},
        {Upright(0, 4, 2), Upright(2, 4, 2), false}, {Across(3, 1, 3), Upright(1, 3, 3), true},
        {Across(3, 1, 2), Upright(1, 3, 3), false},  {Across(3, 1, 3), Upright(1, 3, 2), false},
    };
    for (const auto& [a, b, expected] : cases) {
        EXPECT_EQ(a.Intersects(b), expected) << a.ID() << " and " << b.ID();
        EXPECT_EQ(b.Intersects(a), expected) << b.ID() << " and " << a.ID();
    }
}

TEST(Board, IdIgnoresTheOrderOfBlocksButEqualityDoesNot) {
    const Board board({Across(2, 0, 2), Upright(0, 3, 3)});
    const Board reordered({Upright(0, 3, 3), Across(2, 0, 2)});
    // The text reads as 1431 for the upright block and 3122 for the flat one, each starting with
    // its row and column counted from one, in whichever order the blocks were given.
    EXPECT_EQ(board.ID, "14313122");
    EXPECT_EQ(reordered.ID, board.ID);
    EXPECT_NE(reordered, board);
    EXPECT_EQ(BoardText::ParseMap("0,2,1,1,2 3,0,0,0,3"), board);
}

TEST(Board, ListsMovesByBlockRightOrUpFirstAndLongestFirst) {
    const Board board = Sample();
    std::vector<std::pair<int, int>> moves;
    for (const Board& child : board.GetLegalMoves())
        moves.emplace_back(child.HighlightIndex(), child.Blocks().at(child.HighlightIndex()).Offset());

    // Each pair is a block and its new place along its own axis. The cat goes from column 2 to 5,
    // half over the edge, then 4, 3 and back to 1. Fixed blocks 2 and 4 are missing although they
    // have room.
    EXPECT_THAT(moves, ElementsAre(Pair(0, 5), Pair(0, 4), Pair(0, 3), Pair(0, 1), Pair(3, 1), Pair(3, 4), Pair(3, 3),
                                   Pair(5, 3), Pair(5, 2), Pair(5, 0)));
    EXPECT_EQ(board, Sample());
}

TEST(Board, MeasuresEachBlocksFreeRange) {
    // The fields are the free cells to the left, right, up and down. Block 3 stands in rows 2 and
    // 3 with a block in row 0 above it, hence one up and two down.
    const Board::Movement expected[] = {{1, 3, 0, 0}, {0, 0, 0, 0}, {0, 3, 0, 0},
                                        {0, 0, 1, 2}, {4, 1, 0, 0}, {1, 2, 0, 0}};
    for (int index = 0; index < std::ssize(expected); ++index)
        EXPECT_EQ(Sample().CalculateMovement(index), expected[index]) << "block " << index;
    EXPECT_THROW(Sample().CalculateMovement(6), std::out_of_range);
}

TEST(Board, CopiesSeeAMoveButChildrenAndTheIdDoNot) {
    const Board live = Sample();
    const Board child = live.GetLegalMoves().front();
    Board copy = live;

    // Copies share their blocks, so moving one through copy also moves it in live, const or not.
    // The ID keeps the value of the first position, and a child made earlier keeps its own blocks.
    EXPECT_EQ(copy.AddNewValue(3, 4), Upright(4, 0, 2));
    EXPECT_EQ(copy.AddNewValue(5, 3), Across(5, 3, 3));

    EXPECT_TRUE(live.CheckBlock(5, 0));
    EXPECT_FALSE(live.CheckBlock(5, 1));
    EXPECT_TRUE(live.CheckBlock(5, 5));
    EXPECT_EQ(child, Sample().GetLegalMoves().front());
    EXPECT_EQ(copy.ID, Sample().ID);
}

TEST(Board, OnlyAnUprightBlockAheadOfTheCatBarsTheExit) {
    const struct {
        Block other;
        bool cleared;
    } cases[] = {
        {Upright(0, 4, 2), true}, {Upright(1, 4, 2), false}, {Upright(2, 4, 2), false}, {Upright(0, 5, 3), false},
        {Upright(3, 4, 3), true}, {Upright(1, 0, 3), true},  {Across(2, 4, 2), true},
    };
    for (const auto& [other, cleared] : cases)
        EXPECT_EQ(Board({Across(2, 1, 2), other}).IsCleared(), cleared) << other.ID();
    // With 4 as the argument, the upright block at column 3 does not count, though it crosses the
    // cat's row.
    EXPECT_TRUE(Board({Across(2, 0, 2), Upright(1, 3, 2)}).IsCleared(4));
}

} // namespace
