// The search behind a hint, on every puzzle that ships.

#include "engine/core/Resources.h"
#include "puzzle/board/Puzzle.h"
#include "puzzle/database/TablePuzzle.h"
#include "tools/playtest/bench/Bench.h"
#include "tools/puzzlegen/Database.h"

namespace Bench {

// Among thousands of single timings the slowest would only be the one that the system interrupted.
static constexpr int TRIES = 3;

void Hints() {
    const auto records = PuzzleGen::ReadDatabase(Engine::Resources::PathOf(TablePuzzle::FILE_NAME));
    std::pair<double, std::string> slowest;
    for (const PuzzleGen::PuzzleRecord& record : records) {
        const Board board = record.ToBoard();
        Timings tries;
        for (int i = 0; i < TRIES; ++i)
            tries.Time([&] { Puzzle::FindSolutionBFS(board).value(); });
        slowest = std::max(slowest, {tries.Median(), record.place.Name()});
    }
    Report("slowest hint", slowest.first, {Target::AtMost, 16, "ms"},
           fmt::format("{}, of {} puzzles", slowest.second, records.size()));
}

} // namespace Bench
