/*
 * Decides whether the coin's cell must be uncovered on every way out, by searching only the
 * positions that keep it covered.
 */
#include "tools/puzzlegen/CoinLesson.h"

#include <unordered_set>

namespace PuzzleGen::CoinLesson {

bool IsTaughtBy(const Board& board) {
    if (!board.CheckBlock(ROW, COLUMN))
        return false;

    std::vector<Board> stillCovered{board};
    std::unordered_set<std::string> seen{board.ID};
    while (!stillCovered.empty()) {
        // A copy, because pop_back destroys the element.
        const Board position = stillCovered.back();
        stillCovered.pop_back();
        if (position.IsCleared())
            return false;

        for (const Board& child : position.GetLegalMoves()) {
            // A child that uncovers the cell is dropped, since the coin is found on that road. The
            // set of seen IDs ends the search although moves can be undone.
            if (child.CheckBlock(ROW, COLUMN) && seen.insert(child.ID).second)
                stillCovered.push_back(child);
        }
    }
    // No covered road leads out. The board must be known to be solvable for this to mean that the
    // coin is found.
    return true;
}

} // namespace PuzzleGen::CoinLesson
