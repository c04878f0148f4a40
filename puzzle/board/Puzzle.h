#pragma once

#include "puzzle/board/BoardSolution.h"

#include <optional>

// The solver behind the hints.
class Puzzle {
public:
    // A shortest solution, always the same one, or nothing when the cat cannot get out. Every shipped puzzle is solved
    // within a frame from any position it can reach.
    static std::optional<BoardSolution> FindSolutionBFS(const Board& initial);
};
