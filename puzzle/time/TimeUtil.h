#pragma once

#include "engine/core/DateTime.h"
#include "puzzle/time/DeviceTimeUtil.h"

#include <array>

// The game's one reading of the time, and the texts of lengths of time. Tarnex::TimeUtil is its counterpart on the
// device's clock.
namespace TimeUtil {

using Tarnex::TimeUtil::DT_DAY;
using Tarnex::TimeUtil::DT_HOUR;
using Tarnex::TimeUtil::DT_MINUTE;
inline constexpr float HOUR_PER_DAY = 24;

// The trusted local time; the device's until the trusted clock has synchronised.
Engine::DateTime Now();
// `day` is the day of the year, from 1.
bool IsToday(int year, int day);
bool IsYesterday(int year, int day);
// Such as "+09:00". No offset at all is "-00:00".
std::string GetTimeZoneOffset();

// a - b, in seconds.
float Diff(Engine::DateTime a, Engine::DateTime b);
// The whole seconds from now until `moment`; nothing once it has passed.
std::optional<int> SecondsUntil(Engine::DateTime moment);
// Whether `from` has passed `to`.
bool IsOver(Engine::DateTime from, Engine::DateTime to);
// The midnight that begins a later day.
Engine::DateTime GetBeginAfter(Engine::DateTime date, int afterDay);
Engine::DateTime GetTomorrowBegin(Engine::DateTime date);

// Unix time, by the device's clock.
int GetTimeStamp();
Engine::DateTime ConvertTimeStampToDateTime(double timestamp);

// "mm:ss", and from an hour on "hh:mm:ss".
std::string ConvertTime(float sec);
std::string ConvertTime(int sec);
// The same, but never below zero, and in whole days beyond one day.
std::string ConvertTimeDetail(int sec);
// In the largest unit that the time exceeds.
std::string ConvertTimeAgo(int sec, bool withSuffix);
// `l10n` holds the keys of a text with hours and minutes, and of one with minutes alone.
std::string ConvertTimeHM_L10N(int sec, const std::array<std::string_view, 2>& l10n);
// "mm:ss.cc".
std::string ConvertLapTime(float sec);

int GetDays(float sec);
int GetHours(float sec);
std::string ConvertTimeToDay(float sec);
float ConvertDayToSec(int day);

} // namespace TimeUtil
