#pragma once

#include "tools/puzzlegen/PuzzleRecord.h"

#include <span>
#include <string>
#include <vector>

// Proves that a database holds what the game counts on. It knows nothing of the curriculum: the curve may be retuned
// freely, within these rules.
namespace PuzzleGen {

// A hint searches at most a family and the exits from it, twice this many positions. At 0.24 microseconds each, which
// is a slow day for the solver, that still fits a frame of 16 ms.
constexpr int MAX_FAMILY_SIZE = 30'000;

// The rules of single puzzles: a playable board, the solver's minimum, a family of its own that a hint can search
// within a frame, and what the tutorials need. One line for each rule broken.
std::vector<std::string> CheckPuzzles(std::span<const PuzzleRecord> records, int threads);

// The rules of the whole collection: which rows there are, how difficulty rises, and where the rewards and fixed
// obstacles fall. One line for each rule broken. Every record's text must be well formed.
std::vector<std::string> CheckCollection(std::span<const PuzzleRecord> records);

// A table of the moves, obstacles and rewards of each pack and of each step of the daily set.
std::string DescribeCollection(std::span<const PuzzleRecord> records);

} // namespace PuzzleGen
