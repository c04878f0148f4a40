/*
 * Plays the daily gift calendar through a GameDriver whose clock starts at ten in the morning of a
 * March day. The tests cross into later days either by launching again on the same save folder
 * with a later date or by letting hours pass within one run. UserStorage::Attendance is true while
 * a new day's gift waits and false once the free one is taken, and the coin and hint balances show
 * what each claim paid.
 */
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/manager/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

GameOptions InMarch(int day, std::string folder = "") {
    return {.driver = {.folder = std::move(folder), .clock = {2025, 3, day, 10, 0, 0}}, .trustedTime = true};
}

void Claim(GameDriver& game, std::string_view button) {
    game.TapWhenReady(button);
    game.WaitUntilHidden("attendance");
}

// The welcome pays 20 coins on the first day. The eighth pays 15 (220 to 235), the week's own
// first gift, so the welcome has not come round again.
TEST(Attendance, EightDaysRunningGoRoundTheWeekAndTheWelcomeComesOnce) {
    const TemporaryFolder save;
    // What the player has after each day's claim.
    const struct {
        int coins;
        int hints;
    } totals[] = {{20, 0}, {40, 0}, {40, 1}, {70, 1}, {70, 3}, {120, 3}, {220, 3}, {235, 3}};
    for (int day = 0; day < std::ssize(totals); ++day) {
        SCOPED_TRACE(fmt::format("day {}", day + 1));
        EarlierLaunch([&] {
            // Only the first launch sets up a profile. Later ones pass a bare Save and carry on
            // from the folder, which is why the totals add up.
            GameDriver game(day == 0 ? Save().AtStage(1, 12) : Save(), InMarch(10 + day, save.Path()));
            game.WaitForPopup(PopupType::attendance);
            EXPECT_EQ(game.IsShown("Day00"), day == 0);
            // Index 6 marks Day07 and index 7 wraps to Day01. In the first week the welcome takes
            // the place of Day01, since index 1 already gives Day02.
            EXPECT_TRUE(game.IsShown(fmt::format("Day0{}/SprBG_Current", day == 0 ? 0 : day % 7 + 1)));
            Claim(game, "BtnGetOn");
            EXPECT_EQ(UserStorage::Coin.Get(), totals[day].coins);
            EXPECT_EQ(UserStorage::Hint.Get(), totals[day].hints);
        });
    }
}

TEST(Attendance, TheVideoMayComeFirstAndMidnightRenewsBothGifts) {
    GameDriver game(Save().AtStage(1, 12), InMarch(10));
    game.WaitForPopup(PopupType::attendance);
    game.Publisher().video = ScriptedPublisher::Video::Fails;
    game.Tap("BtnAdOn");
    game.Wait(3);
    EXPECT_EQ(UserStorage::Coin.Get(), 0);

    game.Publisher().video = ScriptedPublisher::Video::Plays;
    Claim(game, "BtnAdOn");
    EXPECT_EQ(UserStorage::Coin.Get(), 100);

    game.TapWhenReady("BtnAttendance");
    game.WaitForPopup(PopupType::attendance);
    EXPECT_FALSE(game.IsShown("BtnAdOn"));
    EXPECT_FALSE(game.IsShown("attendance/BtnClose"));
    // Back must leave the calendar open while the free gift waits, or the claim below would find
    // no button.
    game.Back();
    Claim(game, "BtnGetOn");
    EXPECT_EQ(UserStorage::Coin.Get(), 120);
    EXPECT_THAT(game.Publisher().Events("daily_reward_claimed_str"),
                ElementsAre(HasSubstr("extra"), HasSubstr("normal")));

    game.Pause();
    // Ten o'clock plus 14 hours is midnight. Stopping 120 seconds short lets the renewal happen in
    // play, after the resume.
    game.Wait(14 * 3600 - 120);
    game.Resume();
    EXPECT_FALSE(UserStorage::Attendance);
    game.WaitUntil([] { return UserStorage::Attendance.Get(); }, "midnight", 120);
    game.TapWhenReady("BtnAttendance");
    EXPECT_EQ(game.Text("LabelAdReward"), "+40");
    EXPECT_TRUE(game.IsShown("Day00/OFF"));
    Claim(game, "BtnGetOn");
    EXPECT_EQ(UserStorage::Coin.Get(), 140);
}

TEST(Attendance, ANightWithTheLidClosedIsANightToo) {
    GameDriver game(Save().AtStage(1, 12), InMarch(10));
    Claim(game, "BtnGetOn");
    EXPECT_FALSE(UserStorage::Attendance);

    game.Sleep(14 * 3600);
    game.Wait(2);
    EXPECT_TRUE(UserStorage::Attendance);
    EXPECT_EQ(TimeUtil::Now().Day(), 11);
}

TEST(Attendance, ACalendarLeftOpenThroughMidnightTurnsToTheNewDay) {
    GameDriver game(Save().AtStage(1, 12), InMarch(10));
    game.WaitForPopup(PopupType::attendance);
    game.Pause();
    game.Wait(14 * 3600);
    game.Resume();
    game.WaitUntil([] { return UserStorage::PlayDays == 2; }, "the new day");

    EXPECT_TRUE(game.IsShown("Day02/SprBG_Current"));
    // The 40 coins are the second day's video alone: the first day's unclaimed gifts are not paid
    // later.
    Claim(game, "BtnAdOn");
    EXPECT_EQ(UserStorage::Coin.Get(), 40);
}

TEST(Attendance, QuittingOverTheGiftBoxDoesNotWinItTwice) {
    const TemporaryFolder save;
    EarlierLaunch([&] {
        GameDriver game(Save().AtStage(1, 12), InMarch(10, save.Path()));
        game.TapWhenReady("BtnGetOn");
        game.WaitForPopup(PopupType::attendanceReward);
    });
    GameDriver game({}, InMarch(10, save.Path()));
    // The box was still open when the first launch ended, so the coins must be stored without
    // waiting for it to close.
    EXPECT_EQ(UserStorage::Coin.Get(), 20);
    game.TapWhenReady("BtnAttendance");
    game.WaitForPopup(PopupType::attendance);
    EXPECT_FALSE(game.IsShown("BtnGetOn"));
    game.Back();
    EXPECT_FALSE(game.IsOpen(PopupType::attendance));
}

} // namespace
