/*
 * Generates the positions one slide away and answers whether the cat's way is open. GetLegalMoves
 * asks CalculateMovement how far each block can go, and that steps the block along its lane until
 * Check finds another in the way. Each child gets its own block list, while AddNewValue writes to
 * the list that copies share.
 */
#include "puzzle/board/Board.h"

#include "puzzle/board/Extensions.h"

#include <algorithm>

Board::Board(int highlightIndex, std::vector<Block> blocks)
    : _blocks(std::make_shared<std::vector<Block>>(std::move(blocks))), _highlightIndex(highlightIndex) {
    SetID();
}

void Board::SetID() {
    std::vector<int> ids(Blocks().size());
    std::ranges::transform(Blocks(), ids.begin(), &Block::ID);
    // Sorting makes the name independent of block order.
    std::ranges::sort(ids);

    ID.clear();
    for (const int id : ids)
        ID += std::to_string(id);
}

std::vector<Board> Board::GetLegalMoves() const {
    std::vector<Board> children;
    for (int index = 0; index < std::ssize(Blocks()); ++index) {
        const Block& block = Blocks()[index];
        if (block.IsFixed())
            continue;

        const auto addSlides = [&](int direction, int freeCells) {
            // Two free cells give two children, the slide by 2 and then the slide by 1.
            for (int cells = freeCells; cells > 0; --cells) {
                const Block moved = block.MovedTo(block.Offset() + direction * cells);
                children.emplace_back(index, Extensions::ReplaceElement(Blocks(), index, moved));
            }
        };
        const Movement movement = CalculateMovement(index);
        addSlides(+1, movement.Right);
        addSlides(-1, movement.Left);
        addSlides(-1, movement.Up);
        addSlides(+1, movement.Down);
    }
    return children;
}

Board::Movement Board::CalculateMovement(int index) const {
    const Block& block = Blocks().at(index);
    // The block itself is left out, or its shifted copy would collide with its old cells.
    const std::vector<Block> others = Extensions::ExceptElement(Blocks(), index);
    const auto freeCells = [&](int direction, int cellsToEdge) {
        int cells = 0;
        // Stops at the first occupied cell, so a block cannot jump over another.
        while (cells < cellsToEdge && Check(others, block.MovedTo(block.Offset() + direction * (cells + 1))))
            ++cells;
        return cells;
    };

    const int end = block.Offset() + block.Length();
    if (!block.IsHorizontal())
        return {.Up = freeCells(-1, block.Offset()), .Down = freeCells(+1, Height - end)};

    // A cat of length 2 at column 0 ends at 2, so 7 - 2 allows 5 cells, which takes it to column
    // 5, the value of GetClearCol.
    const int edge = index == 0 ? Width + 1 : Width;
    return {.Left = freeCells(-1, block.Offset()), .Right = freeCells(+1, edge - end)};
}

Block Board::AddNewValue(int index, int value) {
    // Neither the range nor collisions are checked, and ID keeps its old text until SetID is
    // called.
    Block& block = _blocks->at(index);
    block = block.MovedTo(value);
    return block;
}

bool Board::IsCleared() const {
    // A board without blocks makes at() throw std::out_of_range.
    return IsCleared(Blocks().at(0).Column());
}

bool Board::IsCleared(int playerColumn) const {
    // Upright blocks level with or left of the given column are behind the cat and do not count.
    return std::ranges::none_of(
        Blocks(), [&](const Block& block) { return block.Column() > playerColumn && block.IsOnPlayerLine(); });
}

bool Board::CheckBlock(int row, int col) const {
    return std::ranges::any_of(Blocks(), [&](const Block& block) { return block.Covers(row, col); });
}

bool Board::Check(std::span<const Block> targetBlocks, const Block& block) {
    return std::ranges::none_of(targetBlocks, [&](const Block& target) { return target.Intersects(block); });
}
