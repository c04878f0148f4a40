#pragma once

namespace Tarnex {

// How a clear is rated against the puzzle's minimum moves.
enum class GameClearResult { good = 1, great, wonderful, perfect };

} // namespace Tarnex
