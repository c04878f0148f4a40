#pragma once

#include "puzzle/board/Board.h"

#include <string>

namespace PuzzleGen {

// Throws std::invalid_argument with the complaint unless the rule holds.
void Require(bool rule, const std::string& complaint);

// Requires a board that the game could lay out: one cat in the exit's row, and blocks of known shapes that lie inside
// the field and clear of each other.
void RequirePlayable(const Board& board);

} // namespace PuzzleGen
