#pragma once

#include "puzzle/board/BoardText.h"

#include <ostream>

// A board from its picture in grid text. The cat is block 0; the others follow in reading order.
inline Board Drawn(std::string_view gridText) {
    return BoardText::ParseMap(BoardText::GridToMap(gridText));
}

inline void PrintTo(const Board& board, std::ostream* out) {
    *out << BoardText::ToMap(board);
}
