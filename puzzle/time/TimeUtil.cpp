/*
 * Answers calendar questions against the trusted clock and turns lengths of time into text. Now
 * forwards to NtpDateTime, and the day checks, SecondsUntil and the zone offset build on it.
 * GetTimeStamp and some formatters delegate to Tarnex::TimeUtil instead, so a time stamp follows
 * the device's clock even when Now does not.
 */
#include "puzzle/time/TimeUtil.h"

#include "engine/ui/Localization.h"
#include "puzzle/time/NtpDateTime.h"

#include <cmath>

using Engine::DateTime;

namespace TimeUtil {
namespace {

constexpr std::string_view DAYS_KEY = "@UI_0002";
constexpr std::string_view HOURS_KEY = "@UI_0003";
constexpr std::string_view MINUTES_KEY = "@UI_0004";
constexpr std::string_view SECONDS_KEY = "@UI_0005";

bool IsOn(DateTime date, int year, int day) {
    return date.Year() == year && date.DayOfYear() == day;
}

std::string Counted(int count, std::string_view unitKey) {
    return fmt::format("{}{}", count, Engine::Localization::Get(unitKey));
}

std::string InLargestUnit(int sec) {
    // The comparisons are strict: 90000 s counts as 1 day, but exactly 86400 s as 24 hours.
    if (sec > DT_DAY)
        return Counted(sec / DT_DAY, DAYS_KEY);
    if (sec > DT_HOUR)
        return Counted(sec / DT_HOUR, HOURS_KEY);
    if (sec > DT_MINUTE)
        return Counted(sec / DT_MINUTE, MINUTES_KEY);
    return Counted(sec, SECONDS_KEY);
}

} // namespace

DateTime Now() {
    return NtpDateTime::instance().Now();
}

bool IsToday(int year, int day) {
    return IsOn(Now(), year, day);
}

bool IsYesterday(int year, int day) {
    // Moving the date back before comparing handles the turn of the year: on 1 January 2025 it
    // looks for day 366 of 2024.
    return IsOn(Now().AddDays(-1), year, day);
}

std::string GetTimeZoneOffset() {
    return Tarnex::TimeUtil::GetTimeZoneOffset(Now());
}

float Diff(DateTime a, DateTime b) {
    return static_cast<float>(Engine::TotalSeconds(a - b));
}

std::optional<int> SecondsUntil(Engine::DateTime moment) {
    const Engine::DateTime now = Now();
    // A moment equal to now gives 0, not an empty result. Fractions are cut off, so 2.9 s left
    // gives 2.
    return now > moment ? std::nullopt : std::optional(static_cast<int>((moment - now) / std::chrono::seconds(1)));
}

bool IsOver(DateTime from, DateTime to) {
    // Equal moments do not count as over.
    return to < from;
}

DateTime GetBeginAfter(DateTime date, int afterDay) {
    // The days are added before the time of day is cut off: 9 March 15:00 plus 1 gives 10 March
    // 00:00, and 0 gives the date's own midnight.
    return date.AddDays(afterDay).Date();
}

DateTime GetTomorrowBegin(DateTime date) {
    return GetBeginAfter(date, 1);
}

int GetTimeStamp() {
    return Tarnex::TimeUtil::GetTimeStamp();
}

DateTime ConvertTimeStampToDateTime(double timestamp) {
    // The result is in universal time, whereas Now is local.
    return Tarnex::TimeUtil::ConvertTimeStampToDateTime(timestamp);
}

std::string ConvertTime(float sec) {
    // Each part is floored on its own, so a time gone by reads as negative parts: -5 s is "-01:-05".
    const auto floored = [](float value) { return static_cast<int>(std::floor(value)); };
    const auto twoDigits = [](int number) { return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number)); };
    const int hours = floored(sec / DT_HOUR);
    // DT_MINUTE serves here both as seconds in a minute and as minutes in an hour. For 3725.5 s,
    // 62.09 minutes wrap to 2 and the seconds to 5, giving "01:02:05".
    const std::string rest = twoDigits(floored(std::fmod(sec / DT_MINUTE, static_cast<float>(DT_MINUTE)))) + ":" +
                             twoDigits(floored(std::fmod(sec, static_cast<float>(DT_MINUTE))));
    return hours < 1 ? rest : twoDigits(hours) + ":" + rest;
}

std::string ConvertTime(int sec) {
    return Tarnex::TimeUtil::ConvertTime_HHMMSS(sec);
}

std::string ConvertTimeDetail(int sec) {
    // Exactly one day still shows as "24:00:00"; one second more switches to whole days.
    return sec > DT_DAY ? InLargestUnit(sec) : ConvertTime(std::max(sec, 0));
}

std::string ConvertTimeAgo(int sec, bool withSuffix) {
    // The suffix is fixed Korean, "later" for a negative time and "ago" otherwise, zero included;
    // only the unit is localised.
    const char* suffix = sec < 0 ? "후" : "전";
    return InLargestUnit(std::abs(sec)) + (withSuffix ? suffix : "");
}

std::string ConvertTimeHM_L10N(int sec, const std::array<std::string_view, 2>& l10n) {
    const int hours = sec / DT_HOUR;
    const int minutes = sec % DT_HOUR / DT_MINUTE;
    // 5400 s fills the first text with 1 and 30, and 1500 s the second with 25. Leftover seconds
    // are dropped.
    return hours >= 1 ? Engine::Localization::Format(l10n[0], hours, minutes)
                      : Engine::Localization::Format(l10n[1], minutes);
}

std::string ConvertLapTime(float sec) {
    // The format rounds, so the minutes are floored first: 110 s is 1.83 minutes and must read
    // "01:50.00", not "02:50.00".
    return fmt::format("{:02.0f}:{:05.2f}", std::floor(sec / DT_MINUTE), std::fmod(sec, DT_MINUTE));
}

int GetDays(float sec) {
    // Counts completed days from completed hours: 90000 s is 25 hours, hence 1 day.
    return static_cast<int>(static_cast<float>(GetHours(sec)) / HOUR_PER_DAY);
}

int GetHours(float sec) {
    return static_cast<int>(sec) / DT_HOUR;
}

std::string ConvertTimeToDay(float sec) {
    return std::to_string(GetDays(sec));
}

float ConvertDayToSec(int day) {
    return HOUR_PER_DAY * static_cast<float>(day) * DT_HOUR;
}

} // namespace TimeUtil
