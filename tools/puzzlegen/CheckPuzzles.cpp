/*
 * Checks each puzzle on its own, then looks for puzzles that are the same at heart. Examine runs
 * in parallel and either returns the family's name or throws at the first broken rule.
 * CheckPuzzles stores the outcome by index, then goes through the outcomes in order on one thread
 * to write the report and find repeated families.
 */
#include "tools/puzzlegen/Checker.h"

#include "puzzle/board/Puzzle.h"
#include "tools/puzzlegen/CoinLesson.h"
#include "tools/puzzlegen/Family.h"
#include "tools/puzzlegen/ParallelFor.h"
#include "tools/puzzlegen/Playable.h"

#include <fmt/core.h>

#include <stdexcept>
#include <unordered_map>

namespace PuzzleGen {
namespace {

constexpr Place FIRST_STAGE{Table::Normal, 1, 1};
constexpr int FIRST_STAGE_MAX_BLOCKS = 4;

// The name of the puzzle's family. Throws std::invalid_argument at the first rule the puzzle breaks.
std::string Examine(const PuzzleRecord& record) {
    const Board board = record.ToBoard();
    RequirePlayable(board);

    // The game's test for a free way out sees only upright sliding blocks.
    for (const Block& block : std::span(board.Blocks()).subspan(1))
        Require(block.Row() != Board::HoleRow || block.IsOnPlayerLine(),
                "something other than the cat lies in its row");

    // Explore gives nothing once the family outgrows the limit, so the size must be settled before
    // the family is used.
    const auto family = Family::Explore(board.Blocks(), MAX_FAMILY_SIZE);
    Require(family.has_value(), "it has too many positions for a hint to be found within a frame");
    Require(family->EveryBlockCanMove(), "a sliding block can never move");

    const auto solution = Puzzle::FindSolutionBFS(board);
    Require(solution.has_value(), "the cat cannot get out");
    // Fails for a stored number that is too high as well as for one that is too low.
    Require(solution->MoveCount == record.minMove,
            fmt::format("it takes {} moves, but {} are stored", solution->MoveCount, record.minMove));

    if (record.place == FIRST_STAGE) {
        // The block limit includes the cat and any fixed obstacles.
        Require(Block::IsInRange(record.minMove, 2, 3) && board.Blocks().size() <= FIRST_STAGE_MAX_BLOCKS,
                "the first stage must take two or three moves among few blocks");
    }
    // Must follow the check that the cat can get out, because IsTaughtBy also returns true for a
    // board with no way out.
    if (record.place == CoinLesson::PLACE)
        Require(CoinLesson::IsTaughtBy(board), "solving it need not uncover the tutorial's coin");
    return family->Name();
}

} // namespace

std::vector<std::string> CheckPuzzles(std::span<const PuzzleRecord> records, int threads) {
    struct Verdict {
        std::string family;
        std::string problem;
    };
    // Sized in advance so that each task writes only to its own element and needs no lock.
    std::vector<Verdict> verdicts(records.size());
    ParallelFor(records.size(), threads, [&](std::size_t index) {
        try {
            verdicts[index].family = Examine(records[index]);
        } catch (const std::invalid_argument& error) {
            verdicts[index].problem = error.what();
        }
    });

    std::vector<std::string> problems;
    std::unordered_map<std::string, Place> firstOfFamily;
    for (std::size_t index = 0; index < records.size(); ++index) {
        const Place& place = records[index].place;
        const auto& [family, problem] = verdicts[index];
        // A puzzle with a problem has no family name. It must stay out of the map, or all such
        // puzzles would seem to share the empty one.
        if (!problem.empty())
            problems.push_back(fmt::format("{}: {}", place.Name(), problem));
        else if (const auto [first, isNew] = firstOfFamily.emplace(family, place); !isNew)
            problems.push_back(fmt::format("{}: it is of one family with {}", place.Name(), first->second.Name()));
    }
    return problems;
}

} // namespace PuzzleGen
