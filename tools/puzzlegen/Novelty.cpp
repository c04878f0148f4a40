/*
 * Remembers the families and block outlines of admitted puzzles and refuses repeats. The outline
 * test comes last in Admit because passing it already records the outline.
 */
#include "tools/puzzlegen/Novelty.h"

#include "puzzle/board/Extensions.h"

#include <algorithm>

namespace PuzzleGen {
namespace {

// Shorter puzzles have too few blocks for their outlines to say much about how they play.
constexpr int LONG_PUZZLE_MOVES = 17;

} // namespace

bool Novelty::Admit(std::span<const Block> blocks, const std::string& familyName, int moves) {
    if (families.contains(familyName) || (moves >= LONG_PUZZLE_MOVES && !AdmitOutline(blocks)))
        return false;

    families.insert(familyName);
    return true;
}

bool Novelty::AdmitOutline(std::span<const Block> blocks) {
    Outline outline;
    for (const Block& block : blocks)
        outline.push_back(block.IsFixed() ? block.ID() : block.MovedTo(0).ID());
    // Sorted, so that equal sets of blocks compare equal whatever order they came in.
    std::ranges::sort(outline);

    std::vector<Outline> lessOne;
    lessOne.reserve(outline.size());
    for (int index = 0; index < std::ssize(outline); ++index)
        lessOne.push_back(Extensions::ExceptElement(outline, index));

    const auto isKnown = [&](const Outline& candidate) { return outlines.contains(candidate); };
    // Once {1, 2, 3} is known, {1, 2} and {1, 2, 3, 4} are refused, but {1, 2, 4} passes: swapping
    // one block for another counts as new.
    if (isKnown(outline) || outlinesLessOne.contains(outline) || std::ranges::any_of(lessOne, isKnown))
        return false;

    outlines.insert(outline);
    outlinesLessOne.insert(lessOne.begin(), lessOne.end());
    return true;
}

} // namespace PuzzleGen
