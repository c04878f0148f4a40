#include "puzzle/profile/UserStorage.h"
#include "tools/playtest/tour/Tour.h"

namespace {

// The first set is open, and this many of its puzzles are solved.
Save InTheSet(int solved) {
    return Save().AtStage(1, 12).WithCoins(340).WithHints(3).With([solved] {
        UserStorage::DailyPuzzleOpen = true;
        UserStorage::NextDailyPuzzleOpenDate = DriverOptions().clock.AddDays(1).ToShortDateString();
        UserStorage::CurDailyDay = 1;
        UserStorage::CurDailyIndex = solved + 1;
    });
}

const TourStops stops{
    {"dailyPuzzleEnter", InTheSet(1), Opening(PopupType::dailyPuzzleEnter)},
};

} // namespace
