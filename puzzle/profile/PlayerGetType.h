#pragma once

namespace Tarnex {

// The kinds of counter by which a cat can be earned.
enum class PlayerGetType {
    none = -1,
    playGames,
    stars,
    openLevel,
    pushTimes,
    playDays,
    hintUseTimes,
    myPlayerNum,
    perfect,
    onlyCoin,
    modeStageClear,
    subscription,
};

} // namespace Tarnex
