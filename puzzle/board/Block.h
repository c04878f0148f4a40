#pragma once

namespace Tarnex {

// The numbers are stored in the puzzle database.
enum class BlockType { obstacle = 0, player = 1, obstacleFixed = 2 };

} // namespace Tarnex

struct BlockOrientation {
    // The numbers are stored in the puzzle database.
    enum Orientation { Vertical = 0, Horizontal = 1 };
};

// One straight piece on the board: the cat, a sliding block or a fixed obstacle. Its row and column are those of its
// head, the top or left cell.
class Block {
public:
    Block() = default;
    Block(BlockOrientation::Orientation orientation, Tarnex::BlockType blockType, int row, int column, int length)
        : _row(row), _col(column), _length(length), _orientation(orientation), _blockType(blockType) {}

    int Row() const { return _row; }
    int Column() const { return _col; }
    int Length() const { return _length; }
    BlockOrientation::Orientation Orientation() const { return _orientation; }
    Tarnex::BlockType BlockType() const { return _blockType; }
    void SetBlockType(Tarnex::BlockType blockType) { _blockType = blockType; }

    bool IsHorizontal() const { return _orientation == BlockOrientation::Horizontal; }
    bool IsFixed() const { return _blockType == Tarnex::BlockType::obstacleFixed; }

    // The row a horizontal block slides in, or the column of a vertical one.
    int Lane() const { return IsHorizontal() ? _row : _col; }
    // How far along its lane the block stands.
    int Offset() const { return IsHorizontal() ? _col : _row; }
    Block MovedTo(int offset) const;

    // Four digits for a block on the board: row + 1, column + 1, length, orientation + 1.
    int ID() const;

    // Whether this is an upright sliding block that lies across the cat's way out.
    bool IsOnPlayerLine() const;
    bool Covers(int row, int column) const;
    bool Intersects(const Block& other) const;

    // Compares place and shape; the type takes no part.
    bool Equals(const Block& other) const;
    bool operator==(const Block& other) const { return Equals(other); }

    static bool IsInRange(int x, int start, int end) { return start <= x && x <= end; }

private:
    int LastRow() const { return IsHorizontal() ? _row : _row + _length - 1; }
    int LastColumn() const { return IsHorizontal() ? _col + _length - 1 : _col; }

    int _row = 0;
    int _col = 0;
    int _length = 0;
    BlockOrientation::Orientation _orientation = BlockOrientation::Vertical;
    Tarnex::BlockType _blockType = Tarnex::BlockType::obstacle;
};
