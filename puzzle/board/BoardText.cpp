/*
 * Converts boards to and from map text and grid text. Map text is split into entries, each parsed
 * into a block, and the cat is then moved to the front. Grid text goes through the LETTERS table,
 * which is searched by character when reading and by orientation, type and length when writing.
 * GridToMap yields map text, not a Board, so its result still has to go through ParseMap.
 */
#include "puzzle/board/BoardText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace BoardText {
namespace {

// Empty pieces are kept, so that a doubled separator is noticed. An empty text has none.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // A separator at the very end yields a last empty piece, because start may equal the size:
    // "a," gives "a" and "". When no separator is left, substr cuts the oversized count down to
    // the rest of the text.
    for (std::size_t start = 0; !text.empty() && start <= text.size(); start += pieces.back().size() + 1)
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    return pieces;
}

using enum BlockOrientation::Orientation;
using Tarnex::BlockType;

constexpr int CELL_COUNT = Board::Width * Board::Height;
constexpr char EMPTY = '.';
constexpr char COVERED = '$';

struct Letter {
    char character;
    BlockOrientation::Orientation orientation;
    BlockType type;
    int length;
};

constexpr Letter LETTERS[] = {
    {'2', Horizontal, BlockType::obstacle, 2}, {'3', Horizontal, BlockType::obstacle, 3},
    {'B', Vertical, BlockType::obstacle, 2},   {'C', Vertical, BlockType::obstacle, 3},
    {'X', Horizontal, BlockType::player, 2},   {'#', Horizontal, BlockType::obstacleFixed, 1},
};

Block ParseEntry(std::string_view entry) {
    const auto fail = [&](const char* reason) {
        throw std::invalid_argument("the entry \"" + std::string(entry) + "\" " + reason);
    };

    std::array<int, 5> fields{};
    // This has to come before the loop below, which writes through an iterator into five places
    // without checking for the end. An empty entry, as left by a doubled space, counts as one
    // field and fails here.
    if (std::ranges::count(entry, ',') + 1 != std::ssize(fields))
        fail("does not have five fields");

    auto field = fields.begin();
    for (const std::string_view text : Split(entry, ',')) {
        const auto [end, error] = std::from_chars(text.begin(), text.end(), *field++);
        // The second test refuses trailing characters: "3x" parses as 3 but stops before the x.
        if (error != std::errc() || end != text.end())
            fail("has a field that is not a whole number");
    }

    const auto [column, row, orientation, type, length] = fields;
    if (!Block::IsInRange(orientation, Vertical, Horizontal))
        fail("has an unknown orientation");
    if (!Block::IsInRange(type, 0, static_cast<int>(BlockType::obstacleFixed)))
        fail("has an unknown block type");
    // The limit is 36 either way, not the edge of the field, so column -1 is accepted and column
    // 40 is not.
    if (!std::ranges::all_of(fields, [](int value) { return Block::IsInRange(value, -CELL_COUNT, CELL_COUNT); }))
        fail("lies nowhere near the board");
    // Block takes the row before the column, the reverse of the text.
    return {static_cast<BlockOrientation::Orientation>(orientation), static_cast<BlockType>(type), row, column, length};
}

std::string ToEntry(const Block& block) {
    std::string entry = std::to_string(block.Column());
    for (const int field : {block.Row(), +block.Orientation(), static_cast<int>(block.BlockType()), block.Length()})
        entry += ',' + std::to_string(field);
    return entry;
}

// Walks the cells of the grid instead of those of the block, so parts of a block outside the field
// are skipped and no index leaves the string. The grid must hold CELL_COUNT characters.
void Draw(std::string& grid, const Block& block, char character) {
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (block.Covers(cell / Board::Width, cell % Board::Width))
            grid[cell] = character;
    }
}

} // namespace

Board ParseMap(std::string_view mapText) {
    // For blank text find_last_not_of gives npos, and adding 1 wraps to 0, so nothing remains and
    // the map fails for want of a cat.
    const std::string_view trimmed = mapText.substr(0, mapText.find_last_not_of(" \t\r\n") + 1);
    std::vector<Block> blocks;
    for (const std::string_view entry : Split(trimmed, ' '))
        blocks.push_back(ParseEntry(entry));

    // The search runs from the back, so of several player blocks the last one becomes the cat.
    const auto cat = std::ranges::find(blocks.rbegin(), blocks.rend(), BlockType::player, &Block::BlockType);
    if (cat == blocks.rend())
        throw std::invalid_argument("the map has no cat");
    // Blocks A, B, cat, C become cat, A, B, C.
    std::rotate(blocks.begin(), std::prev(cat.base()), cat.base());
    return Board(std::move(blocks));
}

std::string ToMap(const Board& board) {
    std::string mapText;
    for (const Block& block : board.Blocks())
        mapText += (mapText.empty() ? "" : " ") + ToEntry(block);
    return mapText;
}

std::string GridToMap(std::string_view gridText, const std::function<void(char)>& onInvalidCharacter) {
    if (gridText.size() != CELL_COUNT)
        throw std::invalid_argument("the grid \"" + std::string(gridText) + "\" does not have 36 cells");

    std::string grid(gridText);
    std::string mapText;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (grid[cell] == EMPTY || grid[cell] == COVERED)
            continue;

        Letter letter{};
        if (const auto known = std::ranges::find(LETTERS, grid[cell], &Letter::character); known != std::end(LETTERS))
            letter = *known;
        else if (onInvalidCharacter)
            onInvalidCharacter(grid[cell]);

        const Block block(letter.orientation, letter.type, cell / Board::Width, cell % Board::Width, letter.length);
        // The scan meets a block first at its top or left cell. Covering the whole block now keeps
        // its further cells, which may repeat the letter, from starting blocks of their own.
        Draw(grid, block, COVERED);
        mapText += ToEntry(block) + ' ';
    }
    return mapText;
}

std::string ToGrid(const Board& board) {
    std::string grid(CELL_COUNT, EMPTY);
    for (const Block& block : board.Blocks()) {
        // All three properties must match, so a fixed obstacle has a letter only as a horizontal
        // block of one cell.
        const auto letter = std::ranges::find_if(LETTERS, [&](const Letter& candidate) {
            return candidate.orientation == block.Orientation() && candidate.type == block.BlockType() &&
                   candidate.length == block.Length();
        });
        if (letter == std::end(LETTERS))
            throw std::invalid_argument("a grid has no letter for the block " + ToEntry(block));
        Draw(grid, block, letter->character);
    }
    return grid;
}

} // namespace BoardText
