#pragma once

// What a reward consists of. Puzzles and gifts only ever carry hints or coins.
enum class PuzzleRewardType { Random = -1, Hint, Coin, Player, Count };
