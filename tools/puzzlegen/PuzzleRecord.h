#pragma once

#include "puzzle/board/Board.h"

#include <string>

namespace PuzzleGen {

enum class Table { Normal, Hard, Daily };

// Where a puzzle is filed.
struct Place {
    Table table = Table::Normal;
    int group = 0;  // The pack, or the day.
    int number = 0; // From 1 within the group.

    // "stage 3_12", or "day 40, puzzle 2".
    std::string Name() const;

    bool operator==(const Place&) const = default;
};

// One row of the puzzle database.
struct PuzzleRecord {
    Place place;
    int minMove = 0;
    std::string text; // Grid text in the hard table, map text in the others.
    int reward = 0;   // Hints when positive, coins when negative.

    // The board as the game will lay it out. Throws std::invalid_argument when the text is malformed.
    Board ToBoard() const;

    bool operator==(const PuzzleRecord&) const = default;
};

} // namespace PuzzleGen
