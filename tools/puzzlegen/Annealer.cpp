/*
 * Searches for a puzzle by simulated annealing over boards. Run draws first boards until one has a
 * family of some depth, then keeps changing the current board, explores each candidate's family
 * and lets AcceptsLoss decide whether to move on to it. It ends as soon as PickStart finds a
 * position that meets the order. Throughout, the cat is block 0: FirstBoard puts it there, Changed
 * never removes it and PickStart reads its column by that index.
 */
#include "tools/puzzlegen/Annealer.h"

#include "tools/puzzlegen/CoinLesson.h"

#include <algorithm>

namespace PuzzleGen {
namespace {

using Tarnex::BlockType;

constexpr int CHANGES_PER_ATTEMPT = 40'000;
// Larger families are slow to explore and seldom deep.
constexpr int LARGEST_FAMILY = 4'000;
// The chance of putting up with each move of depth that a change loses.
constexpr int LOSS_PERCENT = 76;
constexpr int TRIES_PER_BLOCK = 40;

int CountFixed(const std::vector<Block>& blocks) {
    return static_cast<int>(std::ranges::count_if(blocks, &Block::IsFixed));
}

} // namespace

std::optional<Annealer::Find> Annealer::Run() {
    std::vector<Block> current;
    int depth = 0;
    // Rejected candidates count too, so the work is bounded even when hardly any board is valid.
    for (int change = 0; change < CHANGES_PER_ATTEMPT; ++change) {
        const std::vector<Block> candidate = depth == 0 ? FirstBoard() : Changed(current);
        if (!HasRightBlocks(candidate) || std::ranges::is_permutation(candidate, current))
            continue;

        const auto family = Family::Explore(candidate, LARGEST_FAMILY);
        // Depth 0 also means that no board has been accepted yet, so a family of that depth must
        // not become the current one.
        if (!family || family->Depth() == 0 || !family->EveryBlockCanMove())
            continue;
        if (auto find = PickStart(*family))
            return find;

        // Depth beyond the order earns nothing. With 3 moves ordered, a family of depth 5 that
        // PickStart turned down counts as 3, so going on to one of depth 3 is no loss.
        const int newDepth = std::min(family->Depth(), order.moves);
        if (AcceptsLoss(depth - newDepth)) {
            depth = newDepth;
            // Continues from a position at that depth rather than from the candidate itself, so
            // the next change starts from a hard position.
            current = family->BlocksAt(AnyOf(family->PositionsNeeding(depth)));
        }
    }
    return std::nullopt;
}

// The list must not be empty, or Below would divide by zero.
PackedPosition Annealer::AnyOf(const std::vector<PackedPosition>& positions) {
    return positions[Below(static_cast<int>(positions.size()))];
}

std::vector<Block> Annealer::FirstBoard() {
    std::vector<Block> blocks{{BlockOrientation::Horizontal, BlockType::player, Board::HoleRow, 0, 2}};
    for (int count = 0; count < order.fixedObstacles; ++count)
        TryAdd(blocks, BlockType::obstacleFixed);
    // Starts at 1 because the cat counts as a slider: a minimum of 3 adds two more. A failed
    // TryAdd goes unnoticed here, and HasRightBlocks then rejects the board.
    for (int count = 1; count < order.minSliders; ++count)
        TryAdd(blocks, BlockType::obstacle);
    return blocks;
}

// Takes up to two blocks away, then puts back as many, one more or one fewer.
std::vector<Block> Annealer::Changed(std::vector<Block> blocks) {
    // The sliders' net change, -1, 0 or 1, to which each removed slider adds one. From -1 with one
    // slider removed it comes to 0: nothing is put back and the board has one fewer.
    int slidersToAdd = Below(3) - 1;
    for (int removals = Below(3); removals > 0 && blocks.size() > 1; --removals) {
        const auto removed = blocks.begin() + 1 + Below(static_cast<int>(blocks.size()) - 1);
        slidersToAdd += removed->IsFixed() ? 0 : 1;
        blocks.erase(removed);
    }
    // Fixed obstacles are topped up to the ordered number instead, so they never drift.
    for (int count = CountFixed(blocks); count < order.fixedObstacles; ++count)
        TryAdd(blocks, BlockType::obstacleFixed);
    for (; slidersToAdd > 0; --slidersToAdd)
        TryAdd(blocks, BlockType::obstacle);
    return blocks;
}

Block Annealer::RandomBlock(BlockType type) {
    const bool fixed = type == BlockType::obstacleFixed;
    const bool horizontal = fixed || Below(2) == 0;
    // A sliding block has length 3 one time in four, otherwise 2.
    const int length = fixed ? 1 : Below(4) == 0 ? 3 : 2;
    const int lane = Below(Board::Width);
    const int offset = Below(Board::Width - length + 1);
    return horizontal ? Block(BlockOrientation::Horizontal, type, lane, offset, length)
                      : Block(BlockOrientation::Vertical, type, offset, lane, length);
}

bool Annealer::TryAdd(std::vector<Block>& blocks, BlockType type) {
    for (int tries = 0; tries < TRIES_PER_BLOCK; ++tries) {
        const Block block = RandomBlock(type);
        // A horizontal block in this row could never get out of the cat's way, and CheckPuzzles
        // refuses such a board.
        const bool inCatsRow = block.IsHorizontal() && block.Row() == Board::HoleRow;
        if (!inCatsRow && Board::Check(blocks, block)) {
            blocks.push_back(block);
            return true;
        }
    }
    return false;
}

bool Annealer::HasRightBlocks(const std::vector<Block>& blocks) const {
    const int fixed = CountFixed(blocks);
    return fixed == order.fixedObstacles &&
           Block::IsInRange(static_cast<int>(blocks.size()) - fixed, order.minSliders, order.maxSliders);
}

bool Annealer::AcceptsLoss(int moves) {
    // Each lost move is a separate draw, so the chance shrinks with the loss: 76% for one move,
    // about 58% for two, 44% for three. A gain or an equal depth skips the loop and is always
    // accepted.
    for (; moves > 0; --moves) {
        if (Below(100) >= LOSS_PERCENT)
            return false;
    }
    return true;
}

// Of the positions that need the ordered moves, one with the cat as far from the exit as can be.
std::optional<Annealer::Find> Annealer::PickStart(const Family& family) {
    // Also ensures that starts is not empty below, as both min and AnyOf require.
    if (family.Depth() < order.moves)
        return std::nullopt;

    const auto catColumn = [](PackedPosition position) { return BoardPacking::OffsetOf(0, position); };
    std::vector<PackedPosition> starts = family.PositionsNeeding(order.moves);
    const int leftmost = catColumn(std::ranges::min(starts, {}, catColumn));
    std::erase_if(starts, [&](PackedPosition position) { return catColumn(position) != leftmost; });

    std::vector<Block> blocks = family.BlocksAt(AnyOf(starts));
    if (order.place == CoinLesson::PLACE && !CoinLesson::IsTaughtBy(Board(blocks)))
        return std::nullopt;
    return Find{std::move(blocks), family.Name()};
}

} // namespace PuzzleGen
