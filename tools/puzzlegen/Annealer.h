#pragma once

#include "tools/puzzlegen/Curriculum.h"
#include "tools/puzzlegen/Family.h"

#include <optional>
#include <random>
#include <string>

namespace PuzzleGen {

// One attempt at the puzzle an order asks for. Random boards are nearly all trivial, so it changes a board a block at a
// time, keeping every change that deepens the board's family and now and then one that does not, until the family
// holds a position that is far enough from the exit.
//
// The work is counted in changes and all chance is integer arithmetic, so a seed gives one outcome on any machine.
class Annealer {
public:
    struct Find {
        std::vector<Block> blocks;
        std::string familyName;
    };

    Annealer(const Order& order, std::seed_seq& seed) : order(order), random(seed) {}

    // Nothing when the attempt ran out of changes.
    std::optional<Find> Run();

private:
    int Below(int limit) { return static_cast<int>(random() % limit); }
    PackedPosition AnyOf(const std::vector<PackedPosition>& positions);

    std::vector<Block> FirstBoard();
    std::vector<Block> Changed(std::vector<Block> blocks);
    Block RandomBlock(Tarnex::BlockType type);
    bool TryAdd(std::vector<Block>& blocks, Tarnex::BlockType type);
    bool HasRightBlocks(const std::vector<Block>& blocks) const;
    bool AcceptsLoss(int moves);
    std::optional<Find> PickStart(const Family& family);

    Order order;
    std::mt19937_64 random;
};

} // namespace PuzzleGen
