/*
 * Chooses the packed search when the board's blocks can be packed, and the plain search otherwise.
 */
#include "puzzle/board/BoardSearch.h"

#include "puzzle/board/PackedSearch.h"
#include "puzzle/board/PlainSearch.h"

std::unique_ptr<BoardSearch> BoardSearch::Start(const Board& initial) {
    if (BoardPacking::CanPack(initial.Blocks()))
        return std::make_unique<PackedSearch>(initial);
    return std::make_unique<PlainSearch>(initial);
}
