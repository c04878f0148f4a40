/*
 * Holds the two text forms of a board to their rules: the map, with five numbers to a block, and
 * the grid, with one character to a cell. A grid becomes a map first, and the map parser then
 * builds the board, so what the grid reader lets through may still be refused later.
 */
#include "tests/puzzle/board/TestBoards.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardText, PutsTheCatFirstAndKeepsTheOthersInOrder) {
    // A group is column, row, orientation (1 is flat), type (1 is the cat) and length. Trailing
    // blanks and line ends are accepted.
    const Board board = BoardText::ParseMap("3,0,0,0,3 5,5,1,2,1 0,2,1,1,2 0,4,1,0,2 \r\n");
    EXPECT_EQ(BoardText::ToMap(board), "0,2,1,1,2 3,0,0,0,3 5,5,1,2,1 0,4,1,0,2");
    EXPECT_EQ(board.Blocks()[1], Block(BlockOrientation::Vertical, Tarnex::BlockType::obstacle, 0, 3, 3));
}

TEST(BoardText, RefusesAMalformedMap) {
    for (const char* text : {"", "3,0,0,0,3", "0,2,1,1", "0,2,1,1,2,", "0,2,1,1,", "0,2,1,1,2x", "0,2,2,1,2",
                             "0,2,1,1,2 0,0,1,3,2", "0,2,1,1,2  3,0,0,0,3", "0,2147483647,1,1,2"})
        EXPECT_THROW(BoardText::ParseMap(text), std::invalid_argument) << text;
}

TEST(BoardText, ReadsTouchingBlocksOfOneLetterApart) {
    const std::string grid = "2222.C"
                             "B....C"
                             "B.XX.C"
                             "B....."
                             "B333.."
                             ".....#";
    // A letter fixes the length, so 2222 is two blocks of two, and four Bs in a column are two
    // upright pairs.
    EXPECT_EQ(BoardText::GridToMap(grid),
              "0,0,1,0,2 2,0,1,0,2 5,0,0,0,3 0,1,0,0,2 2,2,1,1,2 0,3,0,0,2 1,4,1,0,3 5,5,1,2,1 ");
    EXPECT_EQ(BoardText::ToGrid(Drawn(grid)), grid);
}

TEST(BoardText, ReadsPastAnUnknownCharacterAndABlockOverTheEdge) {
    std::string reported;
    const std::string grid = "?....2"
                             "#....."
                             "X$...."
                             "......"
                             "......"
                             "C.....";
    // The unknown character leaves a block of length 0. The $ is not reported, because the X
    // before it already covers that cell.
    EXPECT_EQ(BoardText::GridToMap(grid, [&](char character) { reported += character; }),
              "0,0,0,0,0 5,0,1,0,2 0,1,1,2,1 0,2,1,1,2 0,5,0,0,3 ");
    EXPECT_EQ(reported, "?");
    EXPECT_THROW(BoardText::GridToMap("XX...."), std::invalid_argument);
}

} // namespace
