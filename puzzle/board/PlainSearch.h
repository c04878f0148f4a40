#pragma once

#include "puzzle/board/BoardSearch.h"

#include <deque>
#include <string>
#include <unordered_set>

// One position of a plain search, with the way back to the start.
struct BoardMove {
    ::Board Board;
    int MoveCount = 0;
    const BoardMove* PreviousMove = nullptr;
    std::unordered_set<::Board> KnownBoards;
};

// The search stated directly over Board::GetLegalMoves. It is slow, but takes any board, even one whose blocks overlap
// or stand outside the field, and it defines the answer that PackedSearch must give.
class PlainSearch final : public BoardSearch {
public:
    explicit PlainSearch(const Board& initial);

    bool Step() override;
    std::optional<BoardSolution> Solution() const override;

private:
    // Every position met, in order; those from `next` on are the queue. A deque keeps PreviousMove valid as it grows.
    std::deque<BoardMove> moves;
    std::size_t next = 0;
    std::unordered_set<std::string> visited;
};
