#pragma once

#include "tools/puzzlegen/PuzzleRecord.h"

#include <span>
#include <string>
#include <vector>

// The SQLite file the game loads its puzzles from. The game takes the columns by position and the rows in stored order,
// and so does the reader here. Both calls throw std::runtime_error on failure.
namespace PuzzleGen {

// A file already at the path is replaced only once the new one is whole.
void WriteDatabase(const std::string& path, std::span<const PuzzleRecord> records);
// The normal table, then the hard one, then the daily one.
std::vector<PuzzleRecord> ReadDatabase(const std::string& path);

} // namespace PuzzleGen
