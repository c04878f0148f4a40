#pragma once

// What a reward consists of. Puzzles and gifts only ever carry hints or coins.
enum class PuzzleRewardType { Hint, Coin, Random, Player, Count };
