/*
 * Checks DateTime against fixed moments: writing and reading text, refusing what is no date,
 * counting ticks and days, and changing between universal and local time.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>

using Engine::DateTime;

TEST(DateTime, WritesAndReadsBackEachPattern) {
    // The twelve-hour rows cover both turning points: hour 0 is written as 12 AM and hour 12 as 12
    // PM, while 21 becomes 09 PM.
    const struct {
        DateTime moment;
        const char* pattern;
        const char* text;
    } cases[] = {
        {{2024, 2, 29, 21, 30, 5}, "MM-dd-yyyy hh:mm:ss tt", "02-29-2024 09:30:05 PM"},
        {{2024, 2, 29, 0, 1, 0}, "MM-dd-yyyy hh:mm:ss tt", "02-29-2024 12:01:00 AM"},
        {{2024, 2, 29, 12, 0, 0}, "MM-dd-yyyy hh:mm:ss tt", "02-29-2024 12:00:00 PM"},
        {{2031, 12, 1, 7, 8, 0}, "yyyy-MM-dd_HH:mm", "2031-12-01_07:08"},
        {{2005, 3, 9}, "yyMMdd", "050309"},
    };
    for (const auto& [moment, pattern, text] : cases) {
        EXPECT_EQ(moment.ToString(pattern), text);
        EXPECT_EQ(DateTime::ParseExact(text, pattern), moment) << text;
    }
}

TEST(DateTime, RefusesWhatIsNoDate) {
    for (const char* text : {"", "soon", "02/30/2024", "13/01/2024", "01/01/2024 24:00:00", "-1/01/2024", "MM/dd/yyyy"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, CountsTicksAndDaysFromTheirBeginnings) {
    // A tick is 100 nanoseconds, counted from the start of the year 1.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 59, 59).DayOfYear(), 366);
}

TEST(DateTime, FollowsTheZoneAcrossSummerTime) {
    // Five hours behind universal time, four in summer. The clock jumps from 2:00 to 3:00 on 10
    // March 2024, so one universal hour leads from 1:30 to 3:30.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    const std::pair<DateTime, DateTime> cases[] = {
        {{2024, 3, 10, 6, 30}, {2024, 3, 10, 1, 30}},
        {{2024, 3, 10, 7, 30}, {2024, 3, 10, 3, 30}},
    };
    for (const auto& [universal, local] : cases) {
        EXPECT_EQ(universal.ToLocalTime(), local);
        EXPECT_EQ(local.ToUniversalTime(), universal);
    }
}
