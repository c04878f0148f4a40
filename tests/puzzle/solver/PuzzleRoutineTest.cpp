/*
 * Checks that the search spread over frames gives the same moves as the direct one, and reports
 * once for each search that is left to finish.
 */
#include "puzzle/board/BoardText.h"
#include "puzzle/board/Puzzle.h"
#include "tests/puzzle/DataTest.h"

using SpreadSearch = DataTest;

TEST_F(SpreadSearch, AnswersOnceOverSeveralFramesAsThePlainSearchDoes) {
    LoadGameData();
    const Board board = TablePuzzle::instance().GetPuzzle(3, 1);
    std::vector<std::optional<BoardSolution>> answers;
    const auto note = [&](const std::optional<BoardSolution>& solution) { answers.push_back(solution); };

    // A search stopped early must not report at all, so the list is still empty below.
    Engine::StartTask(Puzzle::FindSolutionBFS_CRT(board, note)).Stop();
    const Engine::Task search = Engine::StartTask(Puzzle::FindSolutionBFS_CRT(board, note));
    EXPECT_THAT(answers, IsEmpty());
    while (search.IsRunning())
        RunFrames();
    // A fixed block in the cat's row leaves no way out; the empty answer comes without running
    // another frame.
    Engine::StartTask(Puzzle::FindSolutionBFS_CRT(BoardText::ParseMap("0,2,1,1,2 4,2,1,2,1"), note));

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].value().Moves, Puzzle::FindSolutionBFS(board)->Moves);
    EXPECT_FALSE(answers[1]);
}
