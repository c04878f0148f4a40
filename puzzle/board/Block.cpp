/*
 * Derives a block's cells from its head, length and orientation, which Board uses to name
 * positions and find collisions.
 */
#include "puzzle/board/Block.h"

#include "puzzle/board/Board.h"

#include <algorithm>

Block Block::MovedTo(int offset) const {
    // Only the coordinate along the lane changes, and the offset is not checked against the board.
    Block moved = *this;
    (IsHorizontal() ? moved._col : moved._row) = offset;
    return moved;
}

int Block::ID() const {
    // A horizontal block at row 2, column 0 with length 2 gives 3000 + 100 + 20 + 2 = 3122.
    return 1000 * (_row + 1) + 100 * (_col + 1) + 10 * _length + _orientation + 1;
}

bool Block::IsOnPlayerLine() const {
    return !IsHorizontal() && IsInRange(_length, 2, 3) && Covers(Board::HoleRow, _col);
}

bool Block::Covers(int row, int column) const {
    return IsInRange(row, _row, LastRow()) && IsInRange(column, _col, LastColumn());
}

bool Block::Intersects(const Block& other) const {
    // Two ranges share a cell when the later start is not past the earlier end; blocks meet only
    // if both rows and columns do.
    return std::max(_row, other._row) <= std::min(LastRow(), other.LastRow()) &&
           std::max(_col, other._col) <= std::min(LastColumn(), other.LastColumn());
}

bool Block::Equals(const Block& other) const {
    return _row == other._row && _col == other._col && _length == other._length && _orientation == other._orientation;
}
