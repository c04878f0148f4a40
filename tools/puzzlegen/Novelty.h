#pragma once

#include "puzzle/board/Block.h"

#include <set>
#include <span>
#include <string>
#include <vector>

namespace PuzzleGen {

// Keeps a puzzle from being made twice. Deep families are rare, so separate attempts often arrive at one idea; a long
// puzzle is therefore also refused when it has the blocks of another in the same lanes, give or take one.
class Novelty {
public:
    // True, and the puzzle is remembered, when it is new.
    bool Admit(std::span<const Block> blocks, const std::string& familyName, int moves);

private:
    // The IDs of a board's blocks, each sliding one pushed to the start of its lane, in order.
    using Outline = std::vector<int>;

    bool AdmitOutline(std::span<const Block> blocks);

    std::set<std::string> families;
    std::set<Outline> outlines;
    std::set<Outline> outlinesLessOne;
};

} // namespace PuzzleGen
