#pragma once

#include "puzzle/board/Board.h"

#include <vector>

// A shortest way out for the cat.
struct BoardSolution {
    int MoveCount = 0;
    // Moves[k] is the board after k moves, and its HighlightIndex is the block that has just slid. Moves[0] is the
    // board that was searched, and still shares its blocks.
    std::vector<Board> Moves;
};
