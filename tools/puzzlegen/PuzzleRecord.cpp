/*
 * Names places for messages and turns stored text back into boards.
 */
#include "tools/puzzlegen/PuzzleRecord.h"

#include "puzzle/board/BoardText.h"

#include <fmt/core.h>

#include <stdexcept>

namespace PuzzleGen {

std::string Place::Name() const {
    return table == Table::Daily ? fmt::format("day {}, puzzle {}", group, number)
                                 : fmt::format("stage {}_{}", group, number);
}

Board PuzzleRecord::ToBoard() const {
    if (place.table != Table::Hard)
        return BoardText::ParseMap(text);

    // Grids are first rewritten as map text, so both forms go through one parser. An unknown
    // character stops the conversion instead of being skipped.
    return BoardText::ParseMap(BoardText::GridToMap(text, [](char character) {
        throw std::invalid_argument(fmt::format("the grid holds the unknown character '{}'", character));
    }));
}

} // namespace PuzzleGen
