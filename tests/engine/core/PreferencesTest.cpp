/*
 * Exercises the preference store through real files in a temporary folder: value types, deletions,
 * damaged files, unusable folders, a second process, kills and a full disk. Preferences is one
 * static store, so a test closes and reopens it to see what truly reached the file. Where a
 * process has to die or live under a limit, the work is handed to a helper such as StartChild, and
 * the test then reads what was left behind.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/driver/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <thread>

namespace Engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferenceStore : public testing::Test {
protected:
    // The body of a destructor runs before the members are destroyed, so the store is closed while
    // its folder still exists.
    ~PreferenceStore() override { Preferences::Close(); }

    void Open() { Preferences::Open(folder.Path()); }
    void Reopen() {
        Preferences::Close();
        Open();
    }

    // Must stay above `file`, whose initializer reads the path; members are initialized in the
    // order of declaration.
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/preferences.db";
};

TEST_F(PreferenceStore, EachValueComesBackAsTheTypeItWasGiven) {
    // A value set while no store is open must be kept and written once there is one.
    Preferences::SetInt("before opening", 1);
    Open();
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("whole float", 2);
    Preferences::SetFloat("no number", NAN);
    Preferences::SetString("digits", "007");
    Preferences::SetString("empty", "");
    // The s suffix keeps the text beyond the zero byte, where a plain literal would be cut off.
    // The quote and the dashes would break a statement put together from raw text.
    Preferences::SetString("it's", "猫\0'); --"s);
    Reopen();

    EXPECT_EQ(Preferences::GetInt("before opening"), 1);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole float"), 2);
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("no number")));
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    // An empty string that was stored differs from a missing key, so the fallback is not used.
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetString("it's"), "猫\0'); --"s);
    // Reading under another type gives the fallback. Neither "007" nor the float 2 is converted to
    // an integer.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetInt("whole float", 5), 5);
}

TEST_F(PreferenceStore, DeletionsAreStoredToo) {
    Open();
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    // Puts "a" into the file first, so that the deletion has a stored value to remove and not just
    // a pending one.
    Preferences::Commit();
    Preferences::DeleteKey("a");
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));

    // The order counts: "c" is set after everything was deleted and must survive, although both
    // reach the file by the same closing.
    Preferences::DeleteAll();
    Preferences::SetInt("c", 3);
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_EQ(Preferences::GetInt("c"), 3);
}

TEST_F(PreferenceStore, ADamagedFileIsKeptAsideAndTheGameStartsFresh) {
    Open();
    // Makes the file long enough for the overwriting at byte 8192 below; std::string::replace
    // throws when its start lies beyond the end.
    for (int i = 0; i < 500; ++i)
        Preferences::SetString(std::to_string(i), std::string(40, 'x'));
    Preferences::Close();
    const std::string sound = Files::Read(file).value();
    const std::string damagedFiles[] = {
        "this was never a database, however long it goes on",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(8192, 4096, 4096, '\x55'),
    };

    int number = 0;
    for (const std::string& damaged : damagedFiles) {
        Files::Replace(file, damaged);
        Open();
        EXPECT_FALSE(Preferences::HasKey("0"));
        // Each damaged file is kept byte for byte under the next free number, so the copies from
        // earlier rounds remain.
        EXPECT_EQ(Files::Read(fmt::format("{}.damaged-{}", file, ++number)), damaged);
        Preferences::SetInt("fresh", number);
        Reopen();
        EXPECT_EQ(Preferences::GetInt("fresh"), number);
        Preferences::Close();
    }
}

TEST_F(PreferenceStore, AFolderThatCannotBeUsedIsRefusedAndLeftAlone) {
    Files::Replace(folder.Path() + "/plain file", "");
    EXPECT_THAT([&] { Preferences::Open(folder.Path() + "/plain file/save"); },
                ThrowsMessage<Error>(HasSubstr("cannot write to the folder")));

    // Not being able to open the file is no sign that it is damaged.
    std::filesystem::create_directory(file);
    // A directory now stands where the file belongs, so opening must fail without moving it aside.
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<Error>(HasSubstr("cannot use")));
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged-1"));
}

TEST_F(PreferenceStore, ASecondCopyIsRefusedUntilTheFirstHasGone) {
    const pid_t first = StartChild([&] {
        Open();
        std::raise(SIGSTOP);
    });
    // WUNTRACED lets the wait end when the child stops itself. By then it has the store open and
    // keeps it open.
    waitpid(first, nullptr, WUNTRACED);
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<Error>(HasSubstr("in use by another copy")));

    kill(first, SIGKILL);
    // Waiting for the killed child makes sure that it is gone before the store is opened again.
    waitpid(first, nullptr, 0);
    EXPECT_NO_THROW(Open());
}

TEST_F(PreferenceStore, AKillNeverSplitsTheWritesOfOneFrame) {
    constexpr int KEYS = 40;
    const auto textOf = [](int frame) { return std::to_string(frame) + std::string(500, '.'); };
    int lastFrame = 0;
    for (int round = 0; round < 20; ++round) {
        const pid_t game = StartChild([&] {
            Open();
            for (int frame = lastFrame + 1;; ++frame) {
                Preferences::SetInt("frame", frame);
                for (int key = 0; key < KEYS; ++key)
                    Preferences::SetString(std::to_string(key), textOf(frame));
                Preferences::Commit();
                // Stopping after the first commit ensures that every round adds at least one whole
                // frame, which the ASSERT_GT below relies on.
                if (frame == lastFrame + 1)
                    std::raise(SIGSTOP);
            }
        });
        waitpid(game, nullptr, WUNTRACED);
        kill(game, SIGCONT);
        // The delay grows from 0 to 13.3 milliseconds over the rounds, so the kills fall at
        // different points of the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        Open();
        ASSERT_GT(Preferences::GetInt("frame"), lastFrame);
        lastFrame = Preferences::GetInt("frame");
        // Each text starts with its frame number, so a single key left over from the frame before
        // would show up here.
        for (int key = 0; key < KEYS; ++key)
            ASSERT_EQ(Preferences::GetString(std::to_string(key)), textOf(lastFrame));
        Preferences::Close();
    }
}

TEST_F(PreferenceStore, ACommitOnAFullDiskIsReportedOnceAndTriedAgain) {
    const std::string large(1 << 20, 'x');
    EarlierLaunch([&] {
        // Static, because the listener captures nothing and can still count in it.
        static int errors = 0;
        Log::AddListener(Log::Threads::Main, [](auto&, auto&, Log::Type) { ++errors; });
        Open();
        // By default this signal ends the process. When it is ignored, a write beyond the limit
        // fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops, to half the length of the value. The hard limit stays, so the
        // soft one can be raised again.
        const rlimit full{.rlim_cur = large.size() / 2, .rlim_max = roomy.rlim_max};

        setrlimit(RLIMIT_FSIZE, &full);
        Preferences::SetString("large", large);
        Preferences::Commit();
        Preferences::Commit();
        setrlimit(RLIMIT_FSIZE, &roomy);
        EXPECT_EQ(errors, 1);
        // The value is not set again, so this commit has to write what the two failed ones left
        // pending.
        Preferences::Commit();
    });
    Open();
    // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text.
    EXPECT_TRUE(Preferences::GetString("large") == large);
}

} // namespace
} // namespace Engine
