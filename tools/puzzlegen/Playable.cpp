/*
 * Checks a board rule by rule and throws the complaint of the first that fails: the cat at index
 * 0, then the type and length of each other block, then the layout as a whole.
 */
#include "tools/puzzlegen/Playable.h"

#include "puzzle/board/BoardPacking.h"

#include <stdexcept>

namespace PuzzleGen {

void Require(bool rule, const std::string& complaint) {
    if (!rule)
        throw std::invalid_argument(complaint);
}

void RequirePlayable(const Board& board) {
    const Block& cat = board.Blocks().at(0);
    Require(cat.IsHorizontal() && cat.Length() == 2 && cat.Row() == Board::HoleRow,
            "the cat is not two cells lying along the exit's row");
    for (const Block& block : std::span(board.Blocks()).subspan(1)) {
        Require(block.BlockType() != Tarnex::BlockType::player, "there is more than one cat");
        // A fixed block fills one cell, a sliding one two or three.
        Require(block.IsFixed() ? block.Length() == 1 : Block::IsInRange(block.Length(), 2, 3),
                "a block has the wrong length for its type");
    }
    Require(BoardPacking::CanPack(board.Blocks()), "blocks overlap or stand outside the field");
}

} // namespace PuzzleGen
