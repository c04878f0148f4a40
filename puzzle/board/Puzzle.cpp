/*
 * Runs a search to its end in one call and returns its answer.
 */
#include "puzzle/board/Puzzle.h"

#include "puzzle/board/BoardSearch.h"

std::optional<BoardSolution> Puzzle::FindSolutionBFS(const Board& initial) {
    const auto search = BoardSearch::Start(initial);
    while (search->Step()) {
    }
    return search->Solution();
}
