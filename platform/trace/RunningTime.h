#pragma once

#include "engine/core/DateTime.h"

namespace PellanArt {

// The buckets that a running time is reported in, each by the seconds that it lies above.
enum class TimeEventKey {
    installed = 0,
    less_than_3min = 1,
    more_than_3min = 180,
    more_than_10min = 600,
    more_than_20min = 1200,
    more_than_30min = 1800,
    more_than_60min = 3600,
    more_than_90min = 5400,
    more_than_120min = 7200,
};

std::string_view NameOf(TimeEventKey key);

} // namespace PellanArt

// Two meters of how long the game has run: one for the launch, one for the calendar day. Both are saved every few
// seconds, so that a launch is reported at the next one, and a day at its midnight or at the first launch after it.
namespace PellanArt::Vendor {

inline constexpr int RECORD_INTERVAL = 3;
inline constexpr std::string_view K_APP_RUNNING_TOTAL_SECONDS = "app_running_session_seconds";
inline constexpr std::string_view K_APP_RUNNING_DAILY_SECONDS = "app_running_daily_seconds";

// Reports what the last launch left behind, and starts both meters on the publisher's tick.
void OnAppStart();
void OnSecond();

TimeEventKey GetTimeKey(int time);
// By the calendar day alone: negative when `dateOld` is the earlier, 0 on the same day.
int DateCompare(Engine::DateTime dateOld, Engine::DateTime dateNew);

// A meter as it is stored: "2025-03-12 10:00:00|95".
struct TimeRecord {
    Engine::DateTime date;
    int time = 0;
};
std::optional<TimeRecord> ParseDateAndTime(std::string_view rawStr);
std::string GetDateAndTimeString(Engine::DateTime date, int time);

} // namespace PellanArt::Vendor
