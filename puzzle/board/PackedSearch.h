#pragma once

#include "puzzle/board/BoardPacking.h"
#include "puzzle/board/BoardSearch.h"
#include "puzzle/board/PositionIndex.h"

#include <vector>

// The search that lets a hint be found within one frame: positions are single words, and only those on the solution
// ever become boards. Blocks cannot pass each other in a lane, so two words differ exactly when the boards' IDs do.
class PackedSearch final : public BoardSearch {
public:
    // The board's blocks must pass BoardPacking::CanPack.
    explicit PackedSearch(const Board& initial);

    bool Step() override;
    std::optional<BoardSolution> Solution() const override;

    int PositionsSeen() const { return positions.Size(); }

private:
    // How a position was first reached.
    struct Arrival {
        int from;
        int block;
    };

    Board initial;
    BoardPacking packing;
    PositionIndex positions; // Those from `next` on are the queue.
    std::vector<Arrival> arrivals;
    int next = 0;
};
