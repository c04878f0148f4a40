/*
 * Feeds text to SolveLines through string streams and checks the answers, or the exception that a
 * bad line ends in.
 */
#include "tools/puzzlegen/SolveLines.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

std::string Answers(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    PuzzleGen::SolveLines(in, out);
    return out.str();
}

TEST(SolveLines, AnswersEachLineWithItsMovesOrMinusOne) {
    // The block in column 3 bars the cat's row and has to drop to offset 3, but the block in row 4
    // is in its way. So that one goes to 4 first, and the cat leaves last. The answer numbers the
    // cat 0, though it stands second on the line.
    EXPECT_THAT(Answers("3,0,0,0,3 0,2,1,1,2 2,4,1,0,2 \n0,2,1,1,2 3,2,1,2,1"),
                testing::MatchesRegex("3 [0-9]+ 2:4 1:3 0:5\n-1 [0-9]+\n"));
}

TEST(SolveLines, NamesTheFirstBadLineAndItsFault) {
    const struct {
        const char* line;
        const char* complaint;
    } cases[] = {
        {"0,2,1,1", "line 2: the entry \"0,2,1,1\" does not have five fields"},
        {"0,3,1,1,2", "line 2: the cat is not"},
        {"0,0,1,1,2 0,2,1,1,2", "line 2: there is more than one cat"},
        {"0,2,1,1,2 0,0,1,0,4", "line 2: a block has the wrong length"},
        {"0,2,1,1,2 5,5,0,0,2", "line 2: blocks overlap or stand outside"},
    };
    for (const auto& bad : cases) {
        // A good line goes first, so the complaint must count lines from one and name the second.
        EXPECT_THAT([&] { Answers(std::string("0,2,1,1,2\n") + bad.line); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StartsWith(bad.complaint)));
    }
}

} // namespace
