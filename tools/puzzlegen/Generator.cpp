/*
 * Makes one puzzle for each order by repeated annealing. Attempts wait in a queue, a batch from
 * its front runs in parallel, and the calling thread then judges the results in queue order. An
 * attempt that found nothing, or nothing new, goes to the back with the next attempt number, which
 * gives it other random seeds.
 */
#include "tools/puzzlegen/Generator.h"

#include "puzzle/board/BoardText.h"
#include "tools/puzzlegen/Annealer.h"
#include "tools/puzzlegen/Novelty.h"
#include "tools/puzzlegen/ParallelFor.h"

#include <fmt/core.h>

#include <deque>
#include <stdexcept>

namespace PuzzleGen {
namespace {

// Attempts run side by side in batches, and are judged in order once the batch is over.
constexpr std::size_t BATCH_SIZE = 64;
// Attempts are numbered 0 to 199; when the last one fails, the whole run is given up.
constexpr int MAX_ATTEMPTS_PER_ORDER = 200;

struct Attempt {
    std::size_t order;
    int number = 0;
    std::optional<Annealer::Find> find;
};

// Seeded by the place, so that editing one pack of the curriculum leaves the others' puzzles alone.
std::optional<Annealer::Find> Anneal(const Order& order, std::uint32_t seed, int attempt) {
    const auto [table, group, number] = order.place;
    std::seed_seq seeds{static_cast<int>(seed), static_cast<int>(table), group, number, attempt};
    return Annealer(order, seeds).Run();
}

// The move count is copied from the order and not measured here, so the board must already be of
// that depth.
PuzzleRecord ToRecord(const Order& order, const Board& board) {
    return {.place = order.place,
            .minMove = order.moves,
            .text = order.place.table == Table::Hard ? BoardText::ToGrid(board) : BoardText::ToMap(board),
            .reward = order.reward};
}

} // namespace

std::vector<PuzzleRecord> Generate(std::span<const Order> orders, std::uint32_t seed, int threads,
                                   const std::function<void(int made)>& onProgress) {
    std::vector<PuzzleRecord> records(orders.size());
    Novelty novelty;
    std::deque<Attempt> queue;
    for (std::size_t order = 0; order < orders.size(); ++order)
        queue.push_back({order});

    while (!queue.empty()) {
        // The size of a batch affects speed and how often progress is reported, not the result,
        // since judging follows the queue either way.
        const std::size_t batch = std::min(queue.size(), BATCH_SIZE);
        ParallelFor(batch, threads, [&](std::size_t index) {
            Attempt& attempt = queue[index];
            attempt.find = Anneal(orders[attempt.order], seed, attempt.number);
        });

        // Retries pushed during this loop wait for a later batch. The push leaves the reference to
        // the front element valid, as a deque does not move its elements when it grows at an end.
        for (std::size_t index = 0; index < batch; ++index, queue.pop_front()) {
            const Attempt& attempt = queue.front();
            const Order& order = orders[attempt.order];
            if (attempt.find && novelty.Admit(attempt.find->blocks, attempt.find->familyName, order.moves))
                records[attempt.order] = ToRecord(order, Board(attempt.find->blocks));
            else if (attempt.number + 1 < MAX_ATTEMPTS_PER_ORDER)
                queue.push_back({attempt.order, attempt.number + 1});
            else
                throw std::runtime_error(
                    fmt::format("found no new puzzle of {} moves for {}", order.moves, order.place.Name()));
        }
        // Each order still unmet has exactly one attempt in the queue. With 100 orders and 10
        // failures in the first 64, 46 remain queued and 54 are made.
        onProgress(static_cast<int>(orders.size() - queue.size()));
    }
    return records;
}

} // namespace PuzzleGen
