#pragma once

#include <iosfwd>

namespace PuzzleGen {

// Answers each line of map text with "<moves> <microseconds> <block>:<new column or row> ...", or with
// "-1 <microseconds>" when the cat cannot get out. Blocks are numbered as the game numbers them, the cat as 0.
// Throws std::invalid_argument, naming the line, at the first that is not a playable board.
void SolveLines(std::istream& in, std::ostream& out);

} // namespace PuzzleGen
