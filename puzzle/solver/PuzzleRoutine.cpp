// The one part of the solver that needs the engine, and so lives outside the board library.

#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "puzzle/board/BoardSearch.h"
#include "puzzle/board/Puzzle.h"

namespace {

// Each position expanded costs one frame's length of this, so slow frames are given fewer positions.
constexpr float FRAME_BUDGET = 0.3f;

} // namespace

Engine::Routine Puzzle::FindSolutionBFS_CRT(Board initial, std::function<void(std::optional<BoardSolution>)> onSolve) {
    const auto search = BoardSearch::Start(initial);
    float spent = 0;
    while (search->Step()) {
        spent += Engine::Time::Delta();
        if (spent >= FRAME_BUDGET) {
            spent = 0;
            co_await Engine::NextFrame;
        }
    }
    Engine::Call(onSolve, search->Solution());
}
