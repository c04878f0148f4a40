/*
 * Explores all positions reachable from a board and sorts them by their distance from the exit. A
 * first search runs forward from the given position, numbering positions and noting which are one
 * slide apart; a second runs back from those where the cat can leave. The second can follow the
 * same links because each slide can be undone.
 */
#include "tools/puzzlegen/Family.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace PuzzleGen {
namespace {

// Which positions are one slide apart, by their numbers. Keeping this spares a second round of look-ups.
struct MoveGraph {
    std::vector<int> neighbours;
    // The neighbours of position n end where those of n + 1 begin: with {0, 2, 5}, position 1 has
    // entries 2 to 4. The leading 0 opens the range of position 0.
    std::vector<int> firstNeighbour{0};
    std::vector<int> lastPositions; // Those from which the cat can leave.

    std::span<const int> NeighboursOf(int number) const {
        return {neighbours.data() + firstNeighbour[number], neighbours.data() + firstNeighbour[number + 1]};
    }
};

std::vector<std::vector<PackedPosition>> LayersFromExit(const MoveGraph& graph, const PositionIndex& positions) {
    std::vector<int> queue = graph.lastPositions;
    // Not std::vector<bool>, whose elements are proxies that std::exchange below could not take by
    // reference.
    std::vector<char> queued(positions.Size());
    for (const int number : queue)
        queued[number] = true;

    std::vector<std::vector<PackedPosition>> layers;
    for (std::size_t next = 0; next < queue.size();) {
        // Fixed before the queue grows, so what is added during this round forms the next layer.
        // The first layer needs one move, the slide out itself; with no last positions there are
        // no layers at all.
        const std::size_t layerEnd = queue.size();
        auto& layer = layers.emplace_back();
        layer.reserve(layerEnd - next);
        for (; next < layerEnd; ++next) {
            layer.push_back(positions[queue[next]]);
            for (const int neighbour : graph.NeighboursOf(queue[next])) {
                if (!std::exchange(queued[neighbour], true))
                    queue.push_back(neighbour);
            }
        }
    }
    return layers;
}

} // namespace

std::optional<Family> Family::Explore(std::vector<Block> blocks, int maxSize) {
    // Blocks never pass each other in a lane, so this order is the same in every position.
    std::ranges::sort(blocks.begin() + 1, blocks.end(), {},
                      [](const Block& block) { return std::tuple(block.Orientation(), block.Lane(), block.Offset()); });

    Family family(blocks);
    PositionIndex& positions = family.positions;
    MoveGraph graph;
    positions.Add(family.packing.Start());
    // The index doubles as the queue: new positions go to its end, and the loop runs until none is
    // left to expand. Boards with the cat out are not stored.
    for (int number = 0; number < positions.Size(); ++number) {
        family.packing.ForEachMove(positions[number], [&](int, PackedPosition child) {
            if (BoardPacking::IsCatOut(child))
                graph.lastPositions.push_back(number);
            else
                graph.neighbours.push_back(positions.Add(child).number);
        });
        graph.firstNeighbour.push_back(static_cast<int>(graph.neighbours.size()));
        // Tested after each expansion, so a family of exactly maxSize positions still passes.
        if (positions.Size() > maxSize)
            return std::nullopt;
    }
    family.layers = LayersFromExit(graph, positions);
    return family;
}

bool Family::EveryBlockCanMove() const {
    PackedPosition changes = 0;
    // A bit ends up set when some position differs from the start there, so a block whose offset
    // bits are all 0 has never moved.
    for (int number = 0; number < Size(); ++number)
        changes |= positions[number] ^ packing.Start();

    const std::vector<Block> blocks = BlocksAt(packing.Start());
    for (int index = 0; index < std::ssize(blocks); ++index) {
        if (!blocks[index].IsFixed() && BoardPacking::OffsetOf(index, changes) == 0)
            return false;
    }
    return true;
}

std::string Family::Name() const {
    // The lowest packed value is the same from any starting point, because Explore sorts the
    // blocks into the same order for the whole family.
    PackedPosition lowest = packing.Start();
    for (int number = 0; number < Size(); ++number)
        lowest = std::min(lowest, positions[number]);
    return Board(BlocksAt(lowest)).ID;
}

} // namespace PuzzleGen
