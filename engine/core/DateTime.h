#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A length of time in ticks of 100 ns. Any coarser <chrono> duration converts to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}
inline TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

// What a calendar and a clock on the wall show. It carries no time zone: it is local time unless it came from UtcNow,
// UnixEpoch or ToUniversalTime. Its texts are in one fixed culture, so a stored date reads back on any machine.
class DateTime {
public:
    // In a pattern: yyyy and yy, MM, dd, HH (24-hour) and hh (12-hour), mm, ss, and tt for AM or PM.
    // Any other character stands for itself.
    static constexpr std::string_view SHORT_DATE = "MM/dd/yyyy";
    static constexpr std::string_view SHORT_TIME = "HH:mm";
    static constexpr std::string_view GENERAL = "MM/dd/yyyy HH:mm:ss";

    // 0001-01-01 00:00.
    DateTime() = default;
    // Throws Error when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The device's clock, from Time::WallClock.
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime UtcNow();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    // Nothing unless the whole text fits the pattern. A pattern without a date gives that time today.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    // A date, a time of day or both, in the culture's patterns or year first ("2024-03-09 17:05:00").
    static std::optional<DateTime> Parse(std::string_view text);

    std::string ToString(std::string_view pattern = GENERAL) const;
    std::string ToShortDateString() const { return ToString(SHORT_DATE); }
    std::string ToShortTimeString() const { return ToString(SHORT_TIME); }

    int Year() const;
    int Month() const;
    int Day() const;
    // From 1 to 366.
    int DayOfYear() const;
    int Hour() const { return static_cast<int>(TimeOfDay() / std::chrono::hours(1)); }
    int Minute() const { return static_cast<int>(TimeOfDay() / std::chrono::minutes(1) % 60); }
    int Second() const { return static_cast<int>(TimeOfDay() / std::chrono::seconds(1) % 60); }
    // Since 0001-01-01 00:00.
    std::int64_t Ticks() const { return sinceYearOne.count(); }

    // The midnight that begins this day, and the time since.
    DateTime Date() const { return DateTime(std::chrono::floor<std::chrono::days>(sinceYearOne)); }
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    DateTime AddDays(int days) const { return *this + std::chrono::days(days); }
    DateTime AddSeconds(double seconds) const { return *this + FromSeconds(seconds); }
    DateTime operator+(TimeSpan span) const { return DateTime(sinceYearOne + span); }
    DateTime operator-(TimeSpan span) const { return DateTime(sinceYearOne - span); }
    TimeSpan operator-(DateTime earlier) const { return sinceYearOne - earlier.sinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(TimeSpan sinceYearOne) : sinceYearOne(sinceYearOne) {}

    std::chrono::year_month_day Calendar() const;

    TimeSpan sinceYearOne{0};
};

} // namespace Engine
