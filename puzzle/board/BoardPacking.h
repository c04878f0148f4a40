#pragma once

#include "puzzle/board/Board.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

// A position in one word: each block's offset along its lane, three bits to a block, the cat lowest.
using PackedPosition = std::uint64_t;

// What never changes while a puzzle is played (each block's lane, length and type), which turns its positions into
// single words and finds their moves without touching the heap.
class BoardPacking {
public:
    // Whether the blocks lie inside the field and clear of each other, behind a horizontal cat of two cells.
    static bool CanPack(std::span<const Block> blocks);

    // The blocks must pass CanPack.
    explicit BoardPacking(std::span<const Block> blocks);

    PackedPosition Start() const { return start; }
    std::vector<Block> Unpack(PackedPosition position) const;

    static int OffsetOf(int block, PackedPosition position) { return (position >> (BITS * block)) & ((1 << BITS) - 1); }
    static bool IsCatOut(PackedPosition position) { return OffsetOf(0, position) == Board::GetClearCol(); }

    // Calls visit(block index, position) for every slide, in the order of Board::GetLegalMoves.
    template <typename Visit>
    void ForEachMove(PackedPosition position, Visit visit) const;

private:
    static constexpr int BITS = 3;
    static constexpr int MAX_BLOCKS = 64 / BITS;
    static constexpr int LANE_BITS = 8;

    // A set of cells held twice, a byte to a column and a byte to a row, so that the lane of a block of either
    // orientation is one shift away. Indexed by orientation.
    using Cells = std::array<std::uint64_t, 2>;

    struct Slider {
        int index;
        BlockOrientation::Orientation orientation;
        int laneShift;
        int length;
        unsigned wall; // The bit of the first cell of its lane that it may not enter.
        std::array<Cells, 1 << BITS> cellsAt;
    };

    static Cells CellsOf(const Block& block);

    std::vector<Block> blocks;
    std::vector<Slider> sliders;
    Cells fixedCells{};
    PackedPosition start = 0;
};

template <typename Visit>
void BoardPacking::ForEachMove(PackedPosition position, Visit visit) const {
    Cells taken = fixedCells;
    for (const Slider& slider : sliders) {
        const Cells& cells = slider.cellsAt[OffsetOf(slider.index, position)];
        taken[0] |= cells[0];
        taken[1] |= cells[1];
    }

    for (const Slider& slider : sliders) {
        const int offset = OffsetOf(slider.index, position);
        const unsigned lane = static_cast<std::uint8_t>(taken[slider.orientation] >> slider.laneShift) | slider.wall;
        const int ahead = std::countr_zero(lane >> (offset + slider.length));
        const int behind = offset - std::bit_width(lane & ((1U << offset) - 1));
        const PackedPosition oneCell = PackedPosition{1} << (BITS * slider.index);

        const auto slideAhead = [&] {
            for (int cells = ahead; cells > 0; --cells)
                visit(slider.index, position + cells * oneCell);
        };
        const auto slideBack = [&] {
            for (int cells = behind; cells > 0; --cells)
                visit(slider.index, position - cells * oneCell);
        };
        if (slider.orientation == BlockOrientation::Horizontal) {
            slideAhead();
            slideBack();
        } else {
            slideBack();
            slideAhead();
        }
    }
}
