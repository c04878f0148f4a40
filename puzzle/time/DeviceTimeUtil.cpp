/*
 * Converts between dates, Unix seconds and display texts, taking the current moment from the
 * device's clock in universal time. The functions at the top of the anonymous namespace do the
 * rounding and formatting that the public ones share. Nothing here keeps state, so the functions
 * may be called in any order.
 */
#include "puzzle/time/DeviceTimeUtil.h"

#include "engine/core/Error.h"

#include <cmath>

using Engine::DateTime;

namespace Tarnex::TimeUtil {
namespace {

constexpr std::string_view LONG_DATE = "yyyyMMdd";

int NearestSeconds(Engine::TimeSpan span) {
    return static_cast<int>(std::chrono::round<std::chrono::seconds>(span).count());
}

// 9 March 2024 becomes 240309. The number drops a leading zero: the same day in 2005 is 50309.
int AsYYMMDD(DateTime date) {
    return std::stoi(date.ToString("yyMMdd"));
}

std::string Roughly(int seconds) {
    constexpr struct {
        int length;
        std::string_view one;
        std::string_view many;
    } UNITS[] = {
        {DT_DAY, "a day", "{0} days"},
        {DT_HOUR, "about an hour", "about {0} hours"},
        {DT_MINUTE, "about a minute", "{0} minutes"},
    };
    // The units run from long to short and the first one exceeded wins. 5400 s is over an hour and
    // 5400 / 3600 is 1, hence "about an hour"; exactly 86400 s does not exceed a day and gives
    // "about 24 hours".
    for (const auto& [length, one, many] : UNITS) {
        if (seconds > length)
            return fmt::format(fmt::runtime(seconds / length == 1 ? one : many), seconds / length);
    }
    return "less than a minute";
}

// The sign does not count as one of the digits.
std::string TwoDigits(int number) {
    // The width in {:02} includes a sign, so -5 formatted directly would stay "-5"; splitting the
    // sign off gives "-05".
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

} // namespace

int GetTimeStamp(DateTime date) {
    return NearestSeconds(date - DateTime::UnixEpoch());
}

double GetTimeStampMS() {
    // The unit is seconds, despite the name, as ConvertTimeStampToDateTime expects.
    return Engine::TotalSeconds(DateTime::UtcNow() - DateTime::UnixEpoch());
}

DateTime ConvertTimeStampToDateTime(double seconds) {
    return DateTime::UnixEpoch().AddSeconds(seconds);
}

int GetYYMMDD() {
    return AsYYMMDD(DateTime::UtcNow());
}

int GetYYMMDD(double seconds) {
    return AsYYMMDD(ConvertTimeStampToDateTime(seconds));
}

std::string GetYYYYMMDD() {
    return DateTime::UtcNow().ToString(LONG_DATE);
}

DateTime GetDateTimeFromYYYYMMDD(std::string_view date) {
    if (const auto parsed = DateTime::ParseExact(date, LONG_DATE))
        return *parsed;
    throw Engine::Error("\"{}\" is not a date of the form {}", date, LONG_DATE);
}

DateTime GetTomorrow() {
    // Cutting off the time of day before adding the day gives a midnight in universal time, not
    // the player's local one.
    return DateTime::UtcNow().Date().AddDays(1);
}

DateTime GetYesterday() {
    return DateTime::UtcNow().Date().AddDays(-1);
}

int GetTodayRemain() {
    return NearestSeconds(GetTomorrow() - DateTime::UtcNow());
}

std::string ConvertTimeAgo(int seconds) {
    return fmt::format(" {} {}", Roughly(std::abs(seconds)), seconds < 0 ? "from now" : "ago");
}

std::string ConvertTime_HHMMSS(int seconds, bool forceDisplayHours, bool forcePositive) {
    if (seconds < 0 && !forcePositive)
        return forceDisplayHours ? "--:--:--" : "--:--";
    const int hours = seconds / DT_HOUR;
    // 3725 s has 1 hour, 125 / 60 = 2 minutes and 5 seconds left: "01:02:05".
    const std::string rest = TwoDigits(seconds % DT_HOUR / DT_MINUTE) + ":" + TwoDigits(seconds % DT_MINUTE);
    return hours > 0 || forceDisplayHours ? TwoDigits(hours) + ":" + rest : rest;
}

std::string ConvertTime_HHMMSS(float seconds, bool forceDisplayHours) {
    return ConvertTime_HHMMSS(static_cast<int>(std::floor(seconds)), forceDisplayHours);
}

std::string GetTimeZoneOffset(DateTime localNow) {
    // The two clock readings are taken a moment apart, so a nine-hour offset can come out slightly
    // short. Rounding keeps it at 540 minutes, where truncating would give 539.
    const auto minutes = std::chrono::round<std::chrono::minutes>(localNow - DateTime::UtcNow()).count();
    return fmt::format("{}{:02}:{:02}", minutes > 0 ? '+' : '-', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

} // namespace Tarnex::TimeUtil
