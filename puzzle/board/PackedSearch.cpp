/*
 * Searches breadth-first over packed positions. Each new position adds one entry to both positions
 * and arrivals, so one number indexes both. Solution follows the arrivals back from the position
 * where Step stopped.
 */
#include "puzzle/board/PackedSearch.h"

#include <algorithm>

PackedSearch::PackedSearch(const Board& initial) : initial(initial), packing(initial.Blocks()) {
    positions.Add(packing.Start());
    arrivals.push_back({.from = -1, .block = -1});
}

bool PackedSearch::Step() {
    if (next == positions.Size() || BoardPacking::IsCatOut(positions[next]))
        return false;

    // Sliding the same block again leads only where the previous position led already.
    const int justMoved = arrivals[next].block;
    packing.ForEachMove(positions[next], [&](int block, PackedPosition child) {
        if (block != justMoved && positions.Add(child).isNew)
            arrivals.push_back({.from = next, .block = block});
    });
    // Moves on only after the visits, because the lambda stores next as the parent of each child.
    ++next;
    return true;
}

std::optional<BoardSolution> PackedSearch::Solution() const {
    if (next == positions.Size())
        return std::nullopt;

    BoardSolution solution;
    // Number 0 is the start, which has no move and is added below as the original board.
    for (int number = next; number != 0; number = arrivals[number].from) {
        solution.Moves.emplace_back(arrivals[number].block, packing.Unpack(positions[number]));
        ++solution.MoveCount;
    }
    solution.Moves.push_back(initial);
    std::ranges::reverse(solution.Moves);
    return solution;
}
