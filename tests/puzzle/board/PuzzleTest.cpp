/*
 * Checks that the solver finds a shortest solution, that it picks a fixed one among equals, and
 * that the packed search gives the same answer as the plain one. Slides turns a solution into
 * short text for comparing, and Finish drives a search step by step to its end. The random boards
 * widen the comparison beyond the hand-made cases, and a final count makes sure that enough of
 * them were hard.
 */
#include "puzzle/board/Puzzle.h"

#include "puzzle/board/PackedSearch.h"
#include "puzzle/board/PlainSearch.h"
#include "tests/puzzle/board/TestBoards.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// "block:offset" for every move, or "none".
std::string Slides(const std::optional<BoardSolution>& solution) {
    if (!solution)
        return "none";

    // Moves starts with the board as it was given, so it holds one more board than there are
    // moves, and the loop below skips the first.
    EXPECT_EQ(std::ssize(solution->Moves), solution->MoveCount + 1);
    std::string slides;
    for (const Board& board : std::span(solution->Moves).subspan(1)) {
        const int block = board.HighlightIndex();
        slides += std::to_string(block) + ':' + std::to_string(board.Blocks().at(block).Offset()) + ' ';
    }
    return slides;
}

// Step returns false once the search is over, whether or not it found a way out.
std::optional<BoardSolution> Finish(BoardSearch& search) {
    while (search.Step()) {
    }
    return search.Solution();
}

// A crowded board, with blocks in the cat's own row too.
Board RandomBoard(std::mt19937& random) {
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    std::vector<Block> blocks{{BlockOrientation::Horizontal, Tarnex::BlockType::player, Board::HoleRow, below(2), 2}};
    for (int tries = 0; tries < 70; ++tries) {
        // About one block in forty is fixed, with length 1; the others have length 2 or 3.
        const bool fixed = below(40) == 0;
        blocks.emplace_back(static_cast<BlockOrientation::Orientation>(below(2)),
                            fixed ? Tarnex::BlockType::obstacleFixed : Tarnex::BlockType::obstacle, below(6), below(6),
                            fixed ? 1 : 2 + below(2));
        // A candidate that cannot be packed with those before it is taken back, so the list stays
        // packable after each try and its final size varies.
        if (!BoardPacking::CanPack(blocks))
            blocks.pop_back();
    }
    return Board(blocks);
}

TEST(Puzzle, FindsTheFirstOfTheShortestSolutions) {
    const struct {
        const char* what;
        const char* map;
        const char* slides;
    } cases[] = {
        {"already out", "5,2,1,1,2", ""},
        {"at the exit", "4,2,1,1,2", "0:5 "},
        {"up before down", "0,2,1,1,2 3,2,0,0,2", "1:0 0:5 "},
        {"farthest first", "0,2,1,1,2 3,2,0,0,2 3,0,1,2,1", "1:4 0:5 "},
        {"right before left", "0,2,1,1,2 3,0,0,0,3 2,4,1,0,2", "2:4 1:3 0:5 "},
        {"walled in", "0,2,1,1,2 3,0,0,0,3 3,5,1,2,1", "none"},
        {"overlapping blocks", "0,2,1,1,2 3,1,0,0,2 3,1,1,0,2", "1:4 0:5 "},
        {"a block over the edge", "0,2,1,1,2 6,2,0,0,2", "1:0 0:5 "},
    };
    for (const auto& [what, map, slides] : cases)
        EXPECT_EQ(Slides(Puzzle::FindSolutionBFS(BoardText::ParseMap(map))), slides) << what;
}

TEST(Puzzle, SolvesTheLiveBoardAsItNowStands) {
    Board live = BoardText::ParseMap("0,2,1,1,2 3,0,0,0,3 2,4,1,0,2");
    // The text alone would need a first move of block 2. With it already at column 0, two moves
    // are enough, which shows that the search starts from the present places.
    live.AddNewValue(2, 0);

    const auto solution = Puzzle::FindSolutionBFS(live);
    ASSERT_EQ(Slides(solution), "1:3 0:5 ");
    EXPECT_EQ(solution->Moves.front(), live);
    EXPECT_EQ(BoardText::ToMap(live), "0,2,1,1,2 3,0,0,0,3 0,4,1,0,2");
}

TEST(PackedSearch, AgreesWithThePlainSearchOnALongPuzzle) {
    const Board board = Drawn(".#.22."
                              "333BB."
                              "XXBBB."
                              "B.BB22"
                              "B22B.."
                              ".22.22");
    PlainSearch plain(board);
    const auto expected = Finish(plain);
    ASSERT_EQ(expected.value().MoveCount, 46);
    EXPECT_EQ(Slides(Puzzle::FindSolutionBFS(board)), Slides(expected));
}

TEST(PackedSearch, AgreesWithThePlainSearchOnRandomBoards) {
    constexpr int PLAIN_SEARCH_PATIENCE = 1200;
    std::mt19937 random(1);
    int longSolutions = 0;
    for (int round = 0; round < 1000; ++round) {
        const Board board = RandomBoard(random);
        PackedSearch packed(board);
        const auto found = Finish(packed);
        // Boards with too many positions are skipped before the plain search starts, to keep the
        // test short.
        if (packed.PositionsSeen() > PLAIN_SEARCH_PATIENCE)
            continue;

        PlainSearch plain(board);
        const auto expected = Finish(plain);
        ASSERT_EQ(Slides(found), Slides(expected)) << BoardText::ToMap(board);
        // Equal slides mean that found has a value here too, since a missing solution reads as
        // "none" and one without moves as an empty text.
        if (expected) {
            ASSERT_EQ(found->Moves, expected->Moves);
            longSolutions += expected->MoveCount >= 5;
        }
    }
    // Agreement on boards that are unsolvable or solved in a few moves would prove little, so at
    // least ten need five moves or more.
    EXPECT_GE(longSolutions, 10) << "the sample is too easy to tell the searches apart";
}

} // namespace
