/*
 * Searches breadth-first over whole boards, with their IDs as the visited set. Each entry points
 * to the one it came from, and Solution follows those pointers back and reverses the result.
 */
#include "puzzle/board/PlainSearch.h"

#include <algorithm>

PlainSearch::PlainSearch(const Board& initial) : moves{{.Board = initial}} {}

bool PlainSearch::Step() {
    if (next == moves.size() || moves[next].Board.Blocks().at(0).Column() >= Board::GetClearCol())
        return false;

    const BoardMove& move = moves[next++];
    for (const Board& child : move.Board.GetLegalMoves()) {
        // The first arrival at a board has the fewest moves, so later ones are dropped.
        if (visited.insert(child.ID).second)
            moves.push_back({.Board = child, .MoveCount = move.MoveCount + 1, .PreviousMove = &move});
    }
    return true;
}

std::optional<BoardSolution> PlainSearch::Solution() const {
    if (next == moves.size())
        return std::nullopt;

    BoardSolution solution{.MoveCount = moves[next].MoveCount};
    for (const BoardMove* move = &moves[next]; move; move = move->PreviousMove)
        solution.Moves.push_back(move->Board);
    std::ranges::reverse(solution.Moves);
    return solution;
}
