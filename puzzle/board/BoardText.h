#pragma once

#include "puzzle/board/Board.h"

#include <functional>
#include <string>
#include <string_view>

// The two ways the puzzle database writes a board down.
//
// Map text lists the blocks as "column,row,orientation,type,length", with one space between them.
// Grid text draws the 36 cells row by row: '.' empty, 'X' the cat, '2' and '3' horizontal blocks, 'B' and 'C' vertical
// ones of two and three cells, '#' a fixed obstacle. A block's further cells repeat its letter or hold '$'.
namespace BoardText {

// The cat comes first on the board; the other blocks keep their order, and may stand anywhere.
// Throws std::invalid_argument for an entry that is not five such numbers, and for a map without a cat.
Board ParseMap(std::string_view mapText);
std::string ToMap(const Board& board);

// Each entry is followed by a space. An unknown character is reported and becomes a block of no length.
// Throws std::invalid_argument unless there are 36 characters.
std::string GridToMap(std::string_view gridText, const std::function<void(char)>& onInvalidCharacter = {});
// Throws std::invalid_argument for a block that has no letter.
std::string ToGrid(const Board& board);

} // namespace BoardText
