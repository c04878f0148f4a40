#include "play/stage/GameControllerBase.h"
#include "puzzle/board/Puzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/GlobalData.h"
#include "tools/playtest/tour/Tour.h"

#include <fmt/format.h>

namespace {

Save Player(int level, int stage) {
    return Save().AtStage(level, stage).WithCoins(1240).WithHints(3);
}

// The stage, with the first moves of its solution made.
std::function<void(GameDriver&)> Playing(int level, int stage, int moves) {
    return [=](GameDriver& game) {
        game.EnterStage(level, stage);
        const BoardSolution solution = Puzzle::FindSolutionBFS(GameControllerBase::GameBoard).value();
        for (int move = 1; move <= moves; ++move) {
            const Board& board = solution.Moves.at(move);
            game.MoveBlock(board.HighlightIndex(), board.Blocks().at(board.HighlightIndex()).Offset());
        }
    };
}

void Hinting(GameDriver& game) {
    game.EnterStage(2, 8);
    Engine::Scene::Find<GameControllerBase>()->UseHint();
}

void Homecoming(GameDriver& game) {
    UserStorage::SetRunAway(1, true);
    // Whether the cat comes back is a matter of chance, at each stage that is new.
    for (int stage = 1; !GlobalData::IsRunAwayPlayer; ++stage)
        game.EnterStage(4, stage);
}

// Each pack in its own place, to be held beside the others: the board and the cat must read at a glance on every one.
std::vector<TourStop> EveryPlace() {
    constexpr int STAGE = 5;
    std::vector<TourStop> stops;
    for (const int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 101, 102})
        stops.push_back({fmt::format("Game-pack{}", level), Player(level, STAGE), Playing(level, STAGE, 1)});
    return stops;
}

const TourStops places(EveryPlace());

const TourStops stops{
    {"Game", Player(1, 30), Playing(1, 28, 2)},
    {"Game-hint", Player(2, 8), Hinting},
    {"Game-ruin", Player(3, 40), Playing(3, 40, 1)},
    // A cat that has been away.
    {"Game-homecoming", Player(4, 1), Homecoming},
    {"Game-night", Player(20, 5), Playing(20, 5, 3)},
    {"Game-travel", Player(101, 14), Playing(101, 14, 1)},
};

} // namespace
