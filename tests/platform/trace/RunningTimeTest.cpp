/*
 * Launches the game twice on one save folder, so that the second run can report the time the first
 * one left behind, and a day's total once its date has passed.
 */
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(RunningTime, ARunIsReportedAtTheNextLaunchAndADayOnceItIsOver) {
    const TemporaryFolder save;
    EarlierLaunch([&] {
        GameDriver game({}, {.driver = {.folder = save.Path(), .clock = {2025, 3, 12, 10, 0, 0}}});
        game.JumpClock(5min);
        game.Wait(10);
    });

    GameDriver game({}, {.driver = {.folder = save.Path(), .clock = {2025, 3, 12, 23, 50, 0}}});
    // The expected text breaks off inside the number: 5 minutes jumped and 10 seconds waited make
    // at least 310, and the last digit stays open.
    EXPECT_THAT(game.Publisher().Events("session_time_str"),
                ElementsAre(StartsWith(R"({"time":"more_than_3min","date":"2025-03-12_10:05","second":31)")));
    EXPECT_THAT(game.Publisher().Events("day_time_str"), IsEmpty());

    // Ten minutes after 23:50 is midnight, which ends the day.
    game.JumpClock(10min);
    game.Wait(10);
    EXPECT_THAT(game.Publisher().Events("day_time_str"),
                ElementsAre(StartsWith(R"({"time":"more_than_10min","date":"2025-03-12_10:05","second":9)")));
}
