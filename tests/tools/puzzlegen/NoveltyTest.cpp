/*
 * Tests which puzzles are let in after a first one of three blocks and 30 moves. Each case has a
 * Novelty of its own, so a map admitted in one case cannot cause a refusal in the next.
 */
#include "tools/puzzlegen/Novelty.h"

#include "puzzle/board/BoardText.h"

#include <gtest/gtest.h>

namespace {

TEST(Novelty, RefusesALongPuzzleWithinOneBlockOfAnother) {
    const struct {
        const char* what;
        const char* map;
        int moves;
        bool admitted;
    } cases[] = {
        {"the same lanes", "1,2,1,1,2 3,3,0,0,3 4,4,1,0,2", 30, false},
        {"one block fewer", "0,2,1,1,2 3,0,0,0,3", 30, false},
        {"one obstacle more", "0,2,1,1,2 3,0,0,0,3 0,4,1,0,2 0,0,1,2,1", 30, false},
        {"a block in another lane", "0,2,1,1,2 3,0,0,0,3 0,5,1,0,2", 30, true},
        {"a short puzzle", "0,2,1,1,2 3,0,0,0,3", 5, true},
    };
    for (const auto& [what, map, moves, admitted] : cases) {
        PuzzleGen::Novelty novelty;
        novelty.Admit(BoardText::ParseMap("0,2,1,1,2 3,0,0,0,3 0,4,1,0,2").Blocks(), "first", 30);
        // The last two maps differ from refused ones in one respect each: a row of 5 instead of 4,
        // and 5 moves instead of 30.
        EXPECT_EQ(novelty.Admit(BoardText::ParseMap(map).Blocks(), "second", moves), admitted) << what;
    }
}

} // namespace
