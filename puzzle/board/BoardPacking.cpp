/*
 * Turns a board's blocks into tables and a start word. The constructor merges the fixed blocks
 * into one set of cells and lists the cells of each sliding block at each offset it can take;
 * ForEachMove reads both, and Unpack turns a position back into blocks.
 */
#include "puzzle/board/BoardPacking.h"

static_assert(Board::Width == Board::Height, "Rows and columns are packed alike");

namespace {

bool IsInsideField(const Block& block) {
    return Block::IsInRange(block.Length(), 1, Board::Width) && Block::IsInRange(block.Lane(), 0, Board::Width - 1) &&
           Block::IsInRange(block.Offset(), 0, Board::Width - block.Length());
}

} // namespace

bool BoardPacking::CanPack(std::span<const Block> blocks) {
    if (blocks.empty() || blocks.size() > MAX_BLOCKS || !blocks[0].IsHorizontal() || blocks[0].Length() != 2)
        return false;

    for (std::size_t index = 0; index < blocks.size(); ++index) {
        // Board::Check gets just the blocks before this one, so each pair is met once.
        if (!IsInsideField(blocks[index]) || !Board::Check(blocks.first(index), blocks[index]))
            return false;
    }
    return true;
}

BoardPacking::BoardPacking(std::span<const Block> blocks) : blocks(blocks.begin(), blocks.end()) {
    sliders.reserve(blocks.size());
    for (int index = 0; index < std::ssize(blocks); ++index) {
        const Block& block = blocks[index];
        start |= static_cast<PackedPosition>(block.Offset()) << (BITS * index);

        // A fixed block gets no slider, so its offset bits keep their start value.
        if (block.IsFixed()) {
            const Cells cells = CellsOf(block);
            fixedCells[0] |= cells[0];
            fixedCells[1] |= cells[1];
            continue;
        }

        // The cat's lane is one cell longer: on a board 6 wide its offsets run to 5 instead of 4,
        // past the edge.
        const int laneLength = index == 0 ? Board::Width + 1 : Board::Width;
        Slider slider{index, block.Orientation(), LANE_BITS * block.Lane(), block.Length(), 1U << laneLength};
        for (int offset = 0; offset + block.Length() <= laneLength; ++offset)
            slider.cellsAt[offset] = CellsOf(block.MovedTo(offset));
        sliders.push_back(slider);
    }
}

std::vector<Block> BoardPacking::Unpack(PackedPosition position) const {
    std::vector<Block> unpacked = blocks;
    for (const Slider& slider : sliders)
        unpacked[slider.index] = blocks[slider.index].MovedTo(OffsetOf(slider.index, position));
    return unpacked;
}

BoardPacking::Cells BoardPacking::CellsOf(const Block& block) {
    Cells cells{};
    for (int along = block.Offset(); along < block.Offset() + block.Length(); ++along) {
        // Length 2 in lane 2 at offset 3 sets bits 19 and 20 of the block's own word, and bits 26
        // and 34 of the other.
        cells[block.Orientation()] |= std::uint64_t{1} << (LANE_BITS * block.Lane() + along);
        cells[1 - block.Orientation()] |= std::uint64_t{1} << (LANE_BITS * along + block.Lane());
    }
    return cells;
}
