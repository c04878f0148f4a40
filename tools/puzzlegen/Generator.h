#pragma once

#include "tools/puzzlegen/Curriculum.h"

#include <cstdint>
#include <functional>
#include <span>

namespace PuzzleGen {

// A puzzle for every order, in the orders' order, no two of one family. The result depends on the orders and the seed
// alone, never on the threads or their speed. onProgress hears how many puzzles are made, always on the calling thread.
// Throws std::runtime_error when some order cannot be met.
std::vector<PuzzleRecord> Generate(std::span<const Order> orders, std::uint32_t seed, int threads,
                                   const std::function<void(int made)>& onProgress);

} // namespace PuzzleGen
