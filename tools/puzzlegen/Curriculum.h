#pragma once

#include "tools/puzzlegen/PuzzleRecord.h"

#include <vector>

namespace PuzzleGen {

// What the puzzle at one place must be like.
struct Order {
    Place place;
    int moves = 0;
    int minSliders = 0; // Sliding blocks, the cat among them.
    int maxSliders = 0;
    int fixedObstacles = 0;
    int reward = 0; // Hints when positive, coins when negative.
};

// The game's whole difficulty curve and its rewards: an order for every row of the database, in the rows' order.
std::vector<Order> Curriculum();

} // namespace PuzzleGen
