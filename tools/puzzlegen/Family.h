#pragma once

#include "puzzle/board/BoardPacking.h"
#include "puzzle/board/PositionIndex.h"

#include <optional>
#include <string>
#include <vector>

namespace PuzzleGen {

// Every position a player can reach from a board before the cat leaves, and how far each is from the exit. Slides can
// be taken back, so all positions of a family lead to the same family.
class Family {
public:
    // The blocks must pass BoardPacking::CanPack. Nothing when there are more than maxSize positions.
    static std::optional<Family> Explore(std::vector<Block> blocks, int maxSize);

    int Size() const { return positions.Size(); }
    // The moves that the hardest position needs; 0 when the cat can never get out.
    int Depth() const { return static_cast<int>(layers.size()); }
    // The positions that need exactly so many moves, from 1 to Depth().
    const std::vector<PackedPosition>& PositionsNeeding(int moves) const { return layers.at(moves - 1); }
    // The cat first; the order of the others is the family's own.
    std::vector<Block> BlocksAt(PackedPosition position) const { return packing.Unpack(position); }

    // False when a block that looks movable is wedged for good.
    bool EveryBlockCanMove() const;
    // The same text from whichever position the family was explored, and another for any other family.
    std::string Name() const;

private:
    explicit Family(const std::vector<Block>& blocks) : packing(blocks) {}

    BoardPacking packing;
    PositionIndex positions;
    std::vector<std::vector<PackedPosition>> layers;
};

} // namespace PuzzleGen
