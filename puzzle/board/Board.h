#pragma once

#include "puzzle/board/Block.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

// One position of a puzzle and the rules of sliding. Block 0 is the cat, who leaves by the right edge of HoleRow.
//
// Copies of a board share their blocks: that is how the block objects and the stage controller all see one live board.
// For a board of your own, write Board(other.Blocks()).
class Board {
public:
    static constexpr int Width = 6;
    static constexpr int Height = 6;
    static constexpr int HoleRow = 2;

    // How many cells a block is free to slide each way.
    struct Movement {
        int Left = 0;
        int Right = 0;
        int Up = 0;
        int Down = 0;

        bool operator==(const Movement&) const = default;
    };

    Board() : Board(std::vector<Block>()) {}
    explicit Board(std::vector<Block> blocks) : Board(-1, std::move(blocks)) {}
    Board(int highlightIndex, std::vector<Block> blocks);

    // Moving copies too, so no board is ever left without its blocks.
    Board(const Board&) = default;
    Board& operator=(const Board&) = default;

    const std::vector<Block>& Blocks() const { return *_blocks; }
    // The block whose slide led to this board, or -1.
    int HighlightIndex() const { return _highlightIndex; }

    // Names the position whatever the order of its blocks, as it stood at construction or at the last SetID.
    std::string ID;
    void SetID();

    // Every board one slide away, each with blocks of its own. The order decides which shortest solution a hint shows:
    // by block; right before left, up before down; the longest slide first.
    std::vector<Board> GetLegalMoves() const;
    // The cat may slide one cell past the right edge. A fixed obstacle is measured like any other block.
    Movement CalculateMovement(int index) const;

    // Sets the column of a horizontal block or the row of a vertical one, for every copy of this board.
    Block AddNewValue(int index, int value);
    // Puts the cat on the exit cell in the same way.
    Block SetExitValue() { return AddNewValue(0, GetClearCol()); }

    // Whether no upright block is left between the cat, or the given column, and the exit.
    bool IsCleared() const;
    bool IsCleared(int playerColumn) const;
    // The column at which the cat counts as out.
    static constexpr int GetClearCol() { return Width - 1; }

    // Whether a block covers the cell.
    bool CheckBlock(int row, int col) const;
    // Whether `block` is clear of all of `targetBlocks`.
    static bool Check(std::span<const Block> targetBlocks, const Block& block);
    // Has no effect: a board is never validated.
    void testBlocks() const {}

    // Equal blocks in the same order.
    bool Equals(const Board& other) const { return Blocks() == other.Blocks(); }
    bool operator==(const Board& other) const { return Equals(other); }
    // Constant, because the blocks can move while a board sits in a set. Key large sets by ID.
    int GetHashCode() const { return 0; }

private:
    std::shared_ptr<std::vector<Block>> _blocks;
    int _highlightIndex;
};

template <>
struct std::hash<Board> {
    std::size_t operator()(const Board& board) const { return board.GetHashCode(); }
};
