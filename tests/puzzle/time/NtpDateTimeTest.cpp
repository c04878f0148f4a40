/*
 * Runs the network clock against time servers on this computer, with real worker threads beside
 * simulated frames. Start() provides the server list and then calls Init(), which needs the list
 * and the installed Network in place. RunUntil() gives the workers real time and runs frames until
 * a condition holds. The tests then compare TimeUtil::Now() with the server's time, count the
 * requests that each server got, and watch the event log for the change of day.
 */
#include "puzzle/time/NtpDateTime.h"

#include "engine/host/Phone.h"
#include "puzzle/time/NextDayChecker.h"
#include "puzzle/time/TimeUtil.h"
#include "tests/puzzle/DataTest.h"
#include "tools/playtest/driver/LoopbackTimeServer.h"

using Engine::DateTime;
using namespace std::chrono_literals;

class TrustedClock : public DataTest {
protected:
    // 2023-08-02 21:20:00.5 in universal time.
    static constexpr std::uint64_t TIMESTAMP = 3'900'000'000ull << 32 | 0x8000'0000;

    struct Network : Engine::Phone {
        bool IsNetworkReachable() const override { return online; }
        bool online = true;
    };

    // Members are initialized before this body, so `network` is already set. The tests switch
    // `online` later through the same object.
    TrustedClock() { Engine::Phone::Install(network); }

    void Start(std::initializer_list<const LoopbackTimeServer*> servers, float timeout = 1) {
        std::string list;
        // A comma follows each address, so the list ends with an empty entry.
        for (const LoopbackTimeServer* server : servers)
            list += server->Address() + ",";
        Engine::Resources::Provide("Settings/TimeServers.xml",
                                   fmt::format(R"(<TimeServers china="{}" requestTimeout="{}"/>)", list, timeout));
        clock.Init();
    }

    // The workers live in real time, so frames alone would outrun them.
    static bool RunUntil(const std::function<bool()>& done) {
        // Gives up after 20,000 rounds: at least 20 real seconds, but about 333 seconds of game
        // time.
        for (int frame = 0; frame < 20'000 && !done(); ++frame) {
            std::this_thread::sleep_for(1ms);
            RunFrames();
        }
        return done();
    }
    bool RunUntilSynchronized() {
        return RunUntil([this] { return clock.DateSynchronized(); });
    }
    // With the day-change watcher running, on the evening of the run's first day.
    bool SynchronizeOnTheEve(const LoopbackTimeServer& server) {
        // The stored day must equal the server's date before the watcher starts, or synchronizing
        // would itself look like a new day.
        UserStorage::RunTimeYear = 2023;
        UserStorage::RunTimeDay = DateTime(2023, 8, 2).DayOfYear();
        NextDayChecker::instance().Init();
        Start({&server});
        return RunUntilSynchronized();
    }

    std::shared_ptr<Network> network = std::make_shared<Network>();
    NtpDateTime& clock = NtpDateTime::instance();
};

TEST_F(TrustedClock, PassesOverSilentShortAndZeroRepliesThenIgnoresTheDevice) {
    // In this notation a positive number lies west, so local time is five hours behind: 21:20
    // becomes 16:20.
    setenv("TZ", "WEST5", 1);
    // The second argument is the length of the reply. A full NTP packet has 48 bytes, so 47 is one
    // too few.
    const LoopbackTimeServer silent(TIMESTAMP, 0), cut(TIMESTAMP, 47), zero(0), good(TIMESTAMP), spare(TIMESTAMP);
    Start({&silent, &cut, &zero, &good, &spare});
    EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 3, 9, 17, 0, 0));

    ASSERT_TRUE(RunUntilSynchronized());
    EXPECT_EQ(clock.GetCurNtpServer(), good.Address());
    EXPECT_EQ(TimeUtil::Now(), DateTime(2023, 8, 2, 16, 20, 0) + 500ms);

    // The device's jump to 2030 must not show. A single frame of 90 seconds takes 16:20:00.5 to
    // 16:21:30.5.
    SetDeviceClock({2030, 1, 1});
    RunFrames(1, 90);
    EXPECT_EQ(TimeUtil::Now(), DateTime(2023, 8, 2, 16, 21, 30) + 500ms);
    RunSeconds(5);
    for (const LoopbackTimeServer* server : {&silent, &cut, &zero, &good, &spare})
        EXPECT_EQ(server->RequestCount(), server == &spare ? 0 : 1);
}

TEST_F(TrustedClock, UsesUpNoServerWhileOffline) {
    const LoopbackTimeServer good(TIMESTAMP);
    network->online = false;
    Start({&good});
    // Ten times the request timeout: if being offline used up servers, the one in the list would
    // be gone by now.
    RunSeconds(10);
    EXPECT_THROW(clock.GetCurNtpServer(), Engine::Error);
    network->online = true;
    EXPECT_TRUE(RunUntilSynchronized());
}

TEST_F(TrustedClock, GivesUpAfterTheLastServer) {
    const LoopbackTimeServer zero(0);
    Start({&zero});
    // testing::Value only tells whether the matcher holds, so polling records no failure in the
    // meantime.
    ASSERT_TRUE(
        RunUntil([this] { return testing::Value([this] { clock.GetCurNtpServer(); }, FailsWith("no time server")); }));
    // Leaves time for a second round through the list, which the count of 1 rules out. Now() then
    // falls back on the device's clock.
    RunSeconds(10);
    EXPECT_EQ(zero.RequestCount(), 1);
    EXPECT_EQ(TimeUtil::Now(), DateTime::Now());
}

TEST_F(TrustedClock, QuittingEndsAWaitingWorker) {
    // Linux keeps one directory here for each thread of the process.
    const auto threadCount = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    const LoopbackTimeServer silent(TIMESTAMP, 0);
    // With a timeout of an hour, the worker cannot end by itself within RunUntil().
    Start({&silent}, 3600);
    // The request must have arrived before the threads are counted, so that the count includes the
    // waiting worker.
    ASSERT_TRUE(RunUntil([&] { return silent.RequestCount() == 1; }));
    const auto whileWaiting = threadCount();
    Engine::Scene::NotifyQuit();
    EXPECT_TRUE(RunUntil([&] { return threadCount() < whileWaiting; }));
}

TEST_F(TrustedClock, AnnouncesTheNextDayOnlyByTheTrustedDate) {
    const LoopbackTimeServer good(TIMESTAMP);
    ASSERT_TRUE(SynchronizeOnTheEve(good));
    RunSeconds(3);
    EXPECT_THAT(events.Take(), IsEmpty());

    // In universal time, 21:20 plus three hours is 00:20 on the next day. The 66 frames after it
    // give the watcher time to notice.
    RunFrames(1, 3 * TimeUtil::DT_HOUR);
    RunSeconds(1.1);
    EXPECT_THAT(events.Take(), testing::Contains("NextDay"));
}

TEST_F(TrustedClock, CountsTheHoursThatTheComputerSleptThrough) {
    const LoopbackTimeServer good(TIMESTAMP);
    ASSERT_TRUE(SynchronizeOnTheEve(good));
    const DateTime beforeSleep = TimeUtil::Now();

    // No frame runs during the sleep, so a clock that summed up frame times would miss these three
    // hours.
    Sleep(3 * TimeUtil::DT_HOUR);
    EXPECT_EQ(TimeUtil::Now(), beforeSleep + 3h);
    RunSeconds(1.1);
    EXPECT_THAT(events.Take(), testing::Contains("NextDay"));
}
