/*
 * Measures how long the game runs, per launch and per calendar day, and sends each count as one
 * event with a bucket name. At the start, stored records are reported or, for the same day,
 * resumed; from then on each tick either refreshes both meters or saves them. The tick also
 * notices a change of day, reports the finished day and starts a new count. A sent report deletes
 * its stored record, so that the next launch does not send it again.
 */
#include "platform/trace/RunningTime.h"

#include "engine/core/Preferences.h"
#include "engine/core/Strings.h"
#include "foundation/text/EnumName.h"
#include "platform/bridge/PellanSDK.h"
#include "platform/trace/Vendor.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace PellanArt {
namespace {

struct Bucket {
    TimeEventKey key;
    std::string_view name;
};

// Pairs each key with its enumerator's name at compile time, so renaming an enumerator changes the
// text that is sent.
template <TimeEventKey... Keys>
constexpr std::array<Bucket, sizeof...(Keys)> BucketsOf() {
    return {Bucket{Keys, Tarnex::EnumName<Keys>()}...};
}

using enum TimeEventKey;
// The order matters: GetTimeKey takes the first bucket below the time. NameOf does not check its
// search, so every key must be listed here.
constexpr auto BUCKETS_LONGEST_FIRST =
    BucketsOf<more_than_120min, more_than_90min, more_than_60min, more_than_30min, more_than_20min, more_than_10min,
              more_than_3min, less_than_3min, installed>();

} // namespace

std::string_view NameOf(TimeEventKey key) {
    return std::ranges::find(BUCKETS_LONGEST_FIRST, key, &Bucket::key)->name;
}

} // namespace PellanArt

namespace PellanArt::Vendor {
namespace {

using Engine::DateTime;
namespace Preferences = Engine::Preferences;

struct Meter {
    PellanArt::TraceEvent event;
    std::string_view storageKey;
    int seconds = 0;
    // A report goes out only for a bucket above this one.
    TimeEventKey lastMeter = installed;

    std::optional<TimeRecord> Load() const { return ParseDateAndTime(Preferences::GetString(storageKey)); }
    // Stamps the record with the moment of saving, so a launch is later reported under the time of
    // its last save.
    void Save() const { Preferences::SetString(storageKey, GetDateAndTimeString(DateTime::Now(), seconds)); }

    void Report(TimeRecord record) {
        const TimeEventKey bucket = GetTimeKey(record.time);
        if (lastMeter >= bucket)
            return;
        // A record of 700 seconds goes out as "more_than_10min", with the exact 700 beside it.
        TraceEvent(event, {{"time", std::string(NameOf(bucket))},
                           {"date", record.date.ToString("yyyy-MM-dd_HH:mm")},
                           {"second", record.time}});
        lastMeter = installed;
        Preferences::DeleteKey(storageKey);
    }
};

Meter session{TraceEvent::session_time_str, K_APP_RUNNING_TOTAL_SECONDS};
Meter daily{TraceEvent::day_time_str, K_APP_RUNNING_DAILY_SECONDS};
// The ticks since the last save.
int recs = 0;
// Where the day's count began, and the stamp that its seconds are counted from.
DateTime startDate;
int dailyStartStemp = 0;

void ResetStartDate() {
    startDate = DateTime::Now();
    dailyStartStemp = PellanSDK::DateToTimeStamp(startDate);
    daily.seconds = 0;
    daily.lastMeter = installed;
}

// Moves the start stamp back by the seconds already counted, so that the day goes on as if never
// interrupted. With 95 seconds stored and a stamp of 10000 now, counting starts from 9905.
void ResumeDay(TimeRecord record) {
    startDate = record.date;
    dailyStartStemp = static_cast<int>(std::int64_t{PellanSDK::TimeStampNow()} - record.time);
    daily.seconds = record.time;
    daily.lastMeter = GetTimeKey(record.time);
}

void LoadLastRecord() {
    if (const std::optional<TimeRecord> lastRun = session.Load())
        session.Report(*lastRun);

    // A record from a later day means that the clock was set back. It is left for the next save to overwrite.
    if (const std::optional<TimeRecord> lastDay = daily.Load()) {
        const int order = DateCompare(lastDay->date, DateTime::Now());
        if (order < 0)
            daily.Report(*lastDay);
        else if (order == 0)
            ResumeDay(*lastDay);
    }
}

void SaveTimeRecord() {
    session.Save();
    daily.Save();
}

} // namespace

void OnAppStart() {
    PellanSDK::OnSecond.Add(OnSecond);
    // Must come before the load, which may replace this fresh day with the stored one.
    ResetStartDate();
    LoadLastRecord();
}

void OnSecond() {
    // Three ticks measure and the fourth only saves what the third one measured.
    if (recs >= RECORD_INTERVAL) {
        recs = 0;
        SaveTimeRecord();
        return;
    }

    session.seconds = PellanSDK::GetRunningSeconds();
    daily.seconds = PellanSDK::GetRunningSeconds(dailyStartStemp);
    ++recs;
    if (DateCompare(startDate, DateTime::Now()) < 0) {
        // Reported under the day that has ended, so it must come before startDate is reset.
        daily.Report({startDate, daily.seconds});
        ResetStartDate();
    }
}

// The limits are exclusive: 180 seconds is still less_than_3min, 181 is more_than_3min, and 1 or
// less gives installed.
TimeEventKey GetTimeKey(int time) {
    for (const Bucket& bucket : BUCKETS_LONGEST_FIRST) {
        if (static_cast<int>(bucket.key) < time)
            return bucket.key;
    }
    return installed;
}

int DateCompare(DateTime dateOld, DateTime dateNew) {
    // Times of day are cut off first, so 23:59 against 00:01 of the next day gives -1.
    return static_cast<int>((dateOld.Date() - dateNew.Date()) / std::chrono::days(1));
}

std::optional<TimeRecord> ParseDateAndTime(std::string_view rawStr) {
    const std::vector<std::string_view> parts = Engine::Words(rawStr, '|');
    if (parts.size() < 2)
        return std::nullopt;

    const std::optional<DateTime> date = DateTime::Parse(parts[0]);
    int time = 0;
    const auto [end, error] = std::from_chars(parts[1].begin(), parts[1].end(), time);
    // The whole second part has to be a number: "95" passes, "95s" does not.
    if (!date || error != std::errc() || end != parts[1].end())
        return std::nullopt;
    return TimeRecord{*date, time};
}

std::string GetDateAndTimeString(DateTime date, int time) {
    return fmt::format("{}|{}", date.ToString("yyyy-MM-dd HH:mm:ss"), time);
}

} // namespace PellanArt::Vendor
