#pragma once

#include "tools/puzzlegen/PuzzleRecord.h"

// The game's coin tutorial hides a coin under one cell of one stage, and counts on the player finding it.
namespace PuzzleGen::CoinLesson {

constexpr Place PLACE{Table::Normal, 1, 3};
constexpr int ROW = 5;
constexpr int COLUMN = 1;

// Whether the cell starts covered, and the cat cannot get out by any road that leaves it so.
bool IsTaughtBy(const Board& board);

} // namespace PuzzleGen::CoinLesson
