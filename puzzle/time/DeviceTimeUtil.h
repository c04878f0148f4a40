#pragma once

#include "engine/core/DateTime.h"

// Time stamps, dates and texts by the device's own clock, in universal time. What a player could gain from by setting
// that clock uses the game's ::TimeUtil instead.
namespace Tarnex::TimeUtil {

inline constexpr int DT_MINUTE = 60;
inline constexpr int DT_HOUR = 3600;
inline constexpr int DT_DAY = 86400;

// Unix time: to the nearest second, and with its fraction.
int GetTimeStamp(Engine::DateTime date = Engine::DateTime::UtcNow());
double GetTimeStampMS();
Engine::DateTime ConvertTimeStampToDateTime(double seconds);

int GetYYMMDD();
int GetYYMMDD(double seconds);
std::string GetYYYYMMDD();
// Throws Error for a text that is no such date.
Engine::DateTime GetDateTimeFromYYYYMMDD(std::string_view date);

// The midnights that begin those days, and the seconds left of this one.
Engine::DateTime GetTomorrow();
Engine::DateTime GetYesterday();
int GetTodayRemain();

// In English: " about an hour ago", or for a negative time " 3 days from now".
std::string ConvertTimeAgo(int seconds);
// Without `forcePositive`, a negative time shows as dashes.
std::string ConvertTime_HHMMSS(int seconds, bool forceDisplayHours = false, bool forcePositive = true);
std::string ConvertTime_HHMMSS(float seconds, bool forceDisplayHours = false);
// How far `localNow` is ahead of the device's universal time, such as "+09:00". No offset at all is "-00:00".
std::string GetTimeZoneOffset(Engine::DateTime localNow = Engine::DateTime::Now());

} // namespace Tarnex::TimeUtil
