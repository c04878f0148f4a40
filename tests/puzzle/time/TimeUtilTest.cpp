/*
 * Checks how two sets of time helpers, TimeUtil and Device, write durations and divide days. The
 * first test compares texts in English. The second sets the zone and the device clock so that the
 * local and the universal date differ, which tells the two sets apart.
 */
#include "puzzle/time/TimeUtil.h"

#include "engine/ui/Localization.h"
#include "puzzle/time/DeviceTimeUtil.h"
#include "tests/puzzle/DataTest.h"

using Engine::DateTime;
using Times = DataTest;
namespace Device = Tarnex::TimeUtil;

TEST_F(Times, ReadAsPlayersExpect) {
    Engine::Localization::SetLanguage("en");
    // Negative floats round down by parts: -65.5 becomes -66, which gives minute -2 and second -6.
    // The int overload cuts toward zero instead, so -5 gives minute 00.
    const std::pair<std::string, const char*> cases[] = {
        {TimeUtil::ConvertTime(59.9f), "00:59"},
        {TimeUtil::ConvertTime(3600.0f), "01:00:00"},
        {TimeUtil::ConvertTime(86400.0f), "24:00:00"},
        {TimeUtil::ConvertTime(-5.0f), "-01:-05"},
        {TimeUtil::ConvertTime(-65.5f), "-02:-06"},
        {TimeUtil::ConvertTime(-3600.0f), "00:00"},
        {TimeUtil::ConvertTime(-3661.0f), "-02:-01"},
        {TimeUtil::ConvertTime(-5), "00:-05"},
        {TimeUtil::ConvertTimeDetail(86400), "24:00:00"},
        {TimeUtil::ConvertTimeDetail(200000), "2d"},
        {TimeUtil::ConvertTimeDetail(-1), "00:00"},
        {TimeUtil::ConvertTimeAgo(-3600, false), "60m"},
        {TimeUtil::ConvertLapTime(65.25f), "01:05.25"},
        {Device::ConvertTime_HHMMSS(59, true), "00:00:59"},
        {Device::ConvertTime_HHMMSS(-5, false, false), "--:--"},
        {Device::ConvertTimeAgo(-90), " about a minute from now"},
        {Device::ConvertTimeAgo(7200), " about 2 hours ago"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST_F(Times, DaysTurnAtLocalMidnightAndStampsAtUniversal) {
    // A negative number lies east: local time is 5:30 ahead.
    setenv("TZ", "EAST-5:30", 1);
    // The clock is set in universal time, so it is already 04:30 on January 1 locally. TimeUtil
    // goes by that day, while Device still sees December 31 with 3600 seconds left.
    SetDeviceClock({2024, 12, 31, 23, 0, 0});
    EXPECT_TRUE(TimeUtil::IsToday(2025, 1));
    EXPECT_TRUE(TimeUtil::IsYesterday(2024, 366));
    EXPECT_EQ(TimeUtil::GetTomorrowBegin(TimeUtil::Now()), DateTime(2025, 1, 2));
    EXPECT_EQ(TimeUtil::GetTimeZoneOffset(), "+05:30");
    EXPECT_EQ(TimeUtil::GetTimeStamp(), 1'735'686'000);
    EXPECT_EQ(Device::GetYYMMDD(), 241231);
    EXPECT_EQ(Device::GetTodayRemain(), 3600);
}
