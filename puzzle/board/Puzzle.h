#pragma once

#include "puzzle/board/BoardSolution.h"

#include <functional>
#include <optional>

namespace Engine {
class Routine;
}

// The solver behind the hints.
class Puzzle {
public:
    // A shortest solution, always the same one, or nothing when the cat cannot get out. Every shipped puzzle is solved
    // within a frame from any position it can reach.
    static std::optional<BoardSolution> FindSolutionBFS(const Board& initial);
    // The same search, a few positions each frame. A routine that is stopped never calls `onSolve`.
    // It needs the engine, so it is defined in the puzzle library.
    static Engine::Routine FindSolutionBFS_CRT(Board initial,
                                               std::function<void(std::optional<BoardSolution>)> onSolve);
};
