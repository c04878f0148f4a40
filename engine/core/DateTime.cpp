/*
 * Converts between calendar fields, text and a count of 100 ns ticks since the start of year one.
 * Reading holds the separate fields on the way in and out, and FirstOf splits a pattern into
 * symbols for both ParseExact and ToString. The symbols have fixed widths, so text and pattern can
 * be walked in step. Conversions to and from local time ask the C library for the zone's offset
 * and shift the tick count by it.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days YEAR_ONE = chrono::year(1) / 1 / 1;

// The numbers of a date and time as a text spells them.
struct Reading {
    // Readings are filled by position in several places, so the order of these members matters.
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Here -1 means that the pattern did not hold the symbol.
    int shortYear = -1;
    int clockHour = -1;

    chrono::year_month_day Calendar() const { return chrono::year(year) / month / day; }
    bool IsValid() const {
        const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
        // The plain ranges come first; ok() then rejects days that the month lacks, such as
        // February 30.
        return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && Calendar().ok() &&
               within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
    }
};

// Each number has as many digits as its symbol has letters.
struct Number {
    std::string_view symbol;
    int Reading::*member;
};

// The first match wins, so "yyyy" must stand before "yy", or a four-digit year would be read as
// two short ones.
constexpr Number NUMBERS[] = {
    {"yyyy", &Reading::year}, {"yy", &Reading::shortYear}, {"MM", &Reading::month},  {"dd", &Reading::day},
    {"HH", &Reading::hour},   {"hh", &Reading::clockHour}, {"mm", &Reading::minute}, {"ss", &Reading::second},
};
constexpr std::string_view HALF_OF_DAY = "tt";

// The symbol, or else the single character, that a pattern begins with.
Number FirstOf(std::string_view pattern) {
    for (const Number& number : NUMBERS) {
        if (pattern.starts_with(number.symbol))
            return number;
    }
    // A null member marks what is not a number: the half of the day or a literal character.
    return {pattern.starts_with(HALF_OF_DAY) ? HALF_OF_DAY : pattern.substr(0, 1), nullptr};
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const Reading reading{year, month, day, hour, minute, second};
    if (!reading.IsValid())
        throw Error("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
    sinceYearOne = chrono::sys_days(reading.Calendar()) - YEAR_ONE + chrono::hours(hour) + chrono::minutes(minute) +
                   chrono::seconds(second);
}

DateTime DateTime::UtcNow() {
    return UnixEpoch() + chrono::floor<TimeSpan>(Time::WallClock().time_since_epoch());
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Each symbol is as long as the text it stands for, so one offset serves both strings.
    if (text.size() != pattern.size())
        return std::nullopt;

    // Fields that the pattern leaves out keep today's date, while the time of day starts from
    // midnight.
    const DateTime today = Now();
    Reading reading{today.Year(), today.Month(), today.Day()};
    bool afternoon = false;
    for (std::size_t at = 0; at < pattern.size();) {
        const auto [symbol, member] = FirstOf(pattern.substr(at));
        const std::string_view piece = text.substr(at, symbol.size());
        // A piece has at most four digits here, so std::stoi can neither fail nor overflow.
        if (member && std::ranges::all_of(piece, IsDigit))
            reading.*member = std::stoi(std::string(piece));
        else if (symbol == HALF_OF_DAY && (piece == "AM" || piece == "PM"))
            afternoon = piece == "PM";
        else if (member || symbol == HALF_OF_DAY || piece != symbol)
            return std::nullopt;
        at += symbol.size();
    }

    if (reading.shortYear >= 0)
        reading.year = 2000 + reading.shortYear;
    // This waits until the whole pattern is read, because "tt" may follow "hh". 12 AM gives 12 %
    // 12 = 0, 12 PM gives 0 + 12 = 12, and 05 PM gives 17. Without "hh" the half of the day has no
    // effect.
    if (reading.clockHour >= 0)
        reading.hour = reading.clockHour % 12 + (afternoon ? 12 : 0);
    // The remainder above would turn 13 into 1, so clock hours past 12 are refused by their
    // original value.
    if (reading.clockHour > 12 || !reading.IsValid())
        return std::nullopt;
    return DateTime(reading.year, reading.month, reading.day, reading.hour, reading.minute, reading.second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Lengths and separators keep these patterns apart, so at most one fits a given text.
    constexpr std::string_view PATTERNS[] = {
        GENERAL,
        SHORT_DATE,
        SHORT_TIME,
        "HH:mm:ss",
        "MM/dd/yyyy HH:mm",
        "yyyy-MM-dd",
        "yyyy-MM-dd HH:mm",
        "yyyy-MM-dd HH:mm:ss",
        "yyyy-MM-ddTHH:mm:ss",
    };
    for (const std::string_view pattern : PATTERNS) {
        if (const auto moment = ParseExact(Trim(text), pattern))
            return moment;
    }
    return std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const {
    // The last value is the 12-hour clock: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 %
    // 12 + 1 = 1.
    const Reading reading{Year(), Month(), Day(), Hour(), Minute(), Second(), Year() % 100, (Hour() + 11) % 12 + 1};
    std::string text;
    while (!pattern.empty()) {
        const auto [symbol, member] = FirstOf(pattern);
        // Pads with zeros to the symbol's length: month 7 under "MM" becomes "07".
        if (member)
            text += fmt::format("{:0{}}", reading.*member, symbol.size());
        else if (symbol == HALF_OF_DAY)
            text += reading.hour < 12 ? "AM" : "PM";
        else
            text += symbol;
        pattern.remove_prefix(symbol.size());
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar().year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar().month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar().day()));
}

int DateTime::DayOfYear() const {
    return static_cast<int>((*this - DateTime(Year(), 1, 1)) / chrono::days(1)) + 1;
}

DateTime DateTime::ToLocalTime() const {
    // Rounds down, so that moments before 1970 fall in the right second too. The fraction is not
    // lost, as only the offset is added to the full value.
    const std::time_t unixTime = chrono::floor<chrono::seconds>(*this - UnixEpoch()).count();
    std::tm local{};
    // localtime_r need not read the zone settings by itself.
    tzset();
    localtime_r(&unixTime, &local);
    return *this + chrono::seconds(local.tm_gmtoff);
}

DateTime DateTime::ToUniversalTime() const {
    // The zone's offset is known only by universal time, so a first guess finds the moment at which to ask.
    const DateTime guess = *this - (ToLocalTime() - *this);
    // Two hours ahead of universal time, 14:00 gives the guess 12:00, and the offset in force at
    // that guess decides the result.
    return *this - (guess.ToLocalTime() - guess);
}

chrono::year_month_day DateTime::Calendar() const {
    // Rounding down keeps a moment before year one on its own day.
    return YEAR_ONE + chrono::floor<chrono::days>(sinceYearOne);
}

} // namespace Engine
