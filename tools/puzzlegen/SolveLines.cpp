/*
 * Reads boards line by line, solves each by breadth-first search and writes the answer before
 * reading the next.
 */
#include "tools/puzzlegen/SolveLines.h"

#include "puzzle/board/BoardText.h"
#include "puzzle/board/Puzzle.h"
#include "tools/puzzlegen/Playable.h"

#include <fmt/core.h>

#include <chrono>
#include <istream>
#include <ostream>

namespace PuzzleGen {
namespace {

std::string Answer(const Board& board) {
    const auto start = std::chrono::steady_clock::now();
    const auto solution = Puzzle::FindSolutionBFS(board);
    // Covers the search alone, without parsing or output, and drops fractions of a microsecond.
    const auto microseconds = (std::chrono::steady_clock::now() - start) / std::chrono::microseconds(1);
    if (!solution)
        return fmt::format("-1 {}", microseconds);

    std::string answer = fmt::format("{} {}", solution->MoveCount, microseconds);
    // The first board is skipped, as it is not the result of a move. In each later one the
    // highlighted block is the one named: " 2:3" puts block 2 at offset 3.
    for (const Board& move : std::span(solution->Moves).subspan(1))
        answer += fmt::format(" {}:{}", move.HighlightIndex(), move.Blocks().at(move.HighlightIndex()).Offset());
    return answer;
}

} // namespace

void SolveLines(std::istream& in, std::ostream& out) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            const Board board = BoardText::ParseMap(line);
            RequirePlayable(board);
            // Flushed each time, so a program at the other end of a pipe can wait for one answer
            // before sending the next board.
            out << Answer(board) << std::endl;
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

} // namespace PuzzleGen
