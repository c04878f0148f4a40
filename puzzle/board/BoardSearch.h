#pragma once

#include "puzzle/board/BoardSolution.h"

#include <memory>
#include <optional>

// A breadth-first search for the cat's way out that advances one position at a time, so that its owner decides whether
// it runs within a frame or across many. Of several shortest solutions it finds the first in the order of
// Board::GetLegalMoves.
class BoardSearch {
public:
    // The fastest search that can take this board.
    static std::unique_ptr<BoardSearch> Start(const Board& initial);

    virtual ~BoardSearch() = default;

    // Expands the next position. False once the search is over: the cat is out, or no position is left.
    virtual bool Step() = 0;
    // For a search that is over; empty when there is no way out.
    virtual std::optional<BoardSolution> Solution() const = 0;
};
