// The three chains of popups, each for a player to whom everything is due at once.
#include "puzzle/profile/EncryptedPrefs.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using enum PopupType;

constexpr int FIRST_CAT = 1;

// The first cat is about to reach the level that earns a second cat, two cats earn a cushion, and the stars open the
// second pack.
void MakeAwardsDue() {
    UserStorage::CurPlayer = FIRST_CAT;
    UserStorage::LevelUpCat(FIRST_CAT);
    UserStorage::TotalStar = 100;
}

// Puts the popups away one by one, and fails unless each is on top in its turn, over those that stay open.
void ExpectInTurn(GameDriver& game, std::initializer_list<PopupType> popups, PopupType beneath = none) {
    for (const PopupType due : popups) {
        SCOPED_TRACE(NameOf(due));
        game.WaitForPopup(due);
        ASSERT_EQ(game.TopPopup(), due);
        ASSERT_TRUE(beneath == none || game.IsOpen(beneath));
        if (due == itemReward)
            game.TapWhenReady("itemReward/BtnClose");
        else if (due == hintStageReward || due == clearBonusAct)
            game.WaitUntil([&] { return !game.IsOpen(due); }, "the end of its act");
        else
            game.Manager().ClosePopupWithoutTween(due);
    }
}

TEST(Chain, OfTheTitleRunsInOrder) {
    GameDriver game(Save().AtStage(1, 8).WithFriendship(FIRST_CAT, 12).With([] {
        MakeAwardsDue();
        UserStorage::Attendance = true;
        UserStorage::BankRewardToReceive = true;
    }));
    ExpectInTurn(game, {attendance, levelUp, playerReward, itemReward, bank});
    game.TapWhenReady("levelUnlockConfirm/BtnLater");
    EXPECT_EQ(game.TopPopup(), none);
}

TEST(Chain, OfAStageClearRunsInOrder) {
    GameDriver game(Save().AtStage(1, 5));
    game.EnterStage(1, 5);
    UserStorage::Attendance = true;
    game.SolveStage();
    game.WaitForPopup(attendance);

    // Each later step decides when its turn comes.
    MakeAwardsDue();
    UserStorage::AddCatFriendShip(FIRST_CAT, 12);
    // No interstitial stands in the way of the membership offer.
    UserStorage::NoAds = true;
    UserStorage::SubsPopupOpenDate = TimeUtil::Now().Date().ToShortTimeString();
    GlobalData::IsRunAwayPlayer = true;
    while (UserStorage::GetClearCount() < game.Manager().GetClearCountForReward())
        UserStorage::AddClearCount();

    ExpectInTurn(game, {attendance, hintStageReward, subscription, comeBackConfirm});
    ExpectInTurn(game, {levelUp, playerReward, itemReward, clearBonusAct, starReward}, clear);
    game.TapWhenReady("levelUnlockConfirm/BtnGo");
    game.WaitForScreen(SceneType::SelectStage);
    EXPECT_FALSE(game.IsOpen(clear));
}

TEST(Chain, OfADailyClearRunsInOrder) {
    GameDriver game(Save().AtStage(1, 8));
    game.Manager().ChangeToDailyPuzzle();
    game.WaitForScreen(SceneType::DailyPuzzle);
    MakeAwardsDue();
    UserStorage::LevelUpCat(FIRST_CAT);

    game.SolveStage();
    ExpectInTurn(game, {playerReward, itemReward, hintStageReward});
    game.WaitUntilTappable("clearDailyPuzzle/BtnNext");
}

// A bonus video asked for during the clear popup's act holds the rest of the chain until all it brings is over: the
// loading, the video, its gift or its failure notice. The chain goes on in the frame in which the last of them closes.
TEST(Chain, WaitsForTheBonusVideoOfTheClearPopup) {
    using Video = ScriptedPublisher::Video;
    const struct {
        Video video;
        float lateSeconds;
        double tapAfter;
        PopupType last;
    } cases[] = {
        {Video::PlaysLate, 5, 0.3, hintStageReward},
        {Video::Plays, 0, 1.6, hintStageReward},
        {Video::NeverAnswers, 0, 0.3, adLoadingFail},
        {Video::EndsLate, 0.5, 1.6, hintStageReward},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "video " << static_cast<int>(row.video) << ", tapped " << row.tapAfter
                                        << " s in");
        // Each in a process of its own, since much of the game's state is static.
        EarlierLaunch([&] {
            GameDriver game(Save().AtStage(1, 1));
            game.EnterStage(1, 1);
            game.SolveStage();
            game.WaitForPopup(clear);
            game.Publisher().video = row.video;
            game.Publisher().lateSeconds = row.lateSeconds;
            game.Wait(row.tapAfter);
            game.Tap("clear/BtnReward");

            bool lastSeen = false;
            for (int frame = 0; !game.IsOpen(playerReward); ++frame) {
                ASSERT_LT(frame, 90 * 60) << "the new cat never came";
                ASSERT_FALSE(lastSeen && !game.IsOpen(row.last))
                    << "a frame went by after " << NameOf(row.last) << " closed";
                lastSeen = lastSeen || game.IsOpen(row.last);
                if (game.IsOpen(adLoadingFail) && game.CanTap("adLoadingFail/BtnOK"))
                    game.Tap("adLoadingFail/BtnOK");
                game.Step();
            }
            EXPECT_TRUE(lastSeen) << NameOf(row.last) << " came and went before the new cat";
            EXPECT_EQ(game.TopPopup(), playerReward);
            EXPECT_TRUE(game.IsOpen(clear));
            for (const PopupType cover : {adLoading, adLoadingFail, hintStageReward})
                EXPECT_FALSE(game.IsOpen(cover)) << NameOf(cover);
        });
    }
}

// The popups that follow a clear stand over its popup. A player who leaves it for the daily puzzle in the moment
// between a video and its gift still gets the gift there, and the rest of the chain waits for another clear.
TEST(Chain, EndsWhenItsClearPopupIsLeftWhileTheVideoRuns) {
    GameDriver game(Save().AtStage(1, 5));
    game.EnterStage(1, 5);
    game.SolveStage();
    game.WaitForPopup(clear);
    game.Publisher().video = ScriptedPublisher::Video::EndsLate;
    game.Publisher().lateSeconds = 3;
    game.Wait(1.6);
    game.Tap("clear/BtnReward");
    game.WaitUntil([&] { return !game.IsShown("SystemCard/Backdrop") && game.CanTap("clear/BtnNext"); },
                   "the moment between the video and its gift");
    game.Tap("clear/Card/DailySlide/BtnDaily/On");
    game.TapWhenReady("dailyPuzzleEnter/Card/BtnStart");
    game.WaitForScreen(SceneType::DailyPuzzle);
    game.WaitForPopup(hintStageReward);
    game.Wait(10);
    EXPECT_EQ(game.Screen(), SceneType::DailyPuzzle);
    EXPECT_EQ(game.TopPopup(), none);
}

// A member, a player with an interstitial due and one who was offered it within the hour are spared it.
TEST(Chain, OffersTheMembershipOnlyWhenNothingStandsInItsWay) {
    GameDriver game(Save().AtStage(1, 12), {.trustedTime = true});
    const auto offered = [&] {
        bool closed = false;
        game.Manager().OpenPanel_Subscription([&] { closed = true; });
        const bool opened = game.IsOpen(subscription);
        if (opened)
            game.Manager().ClosePopupWithoutTween(subscription);
        EXPECT_TRUE(closed) << "the chain goes on at once, or when the offer closes";
        return opened;
    };
    const auto offeredAgo = [](Engine::TimeSpan ago) {
        UserStorage::SubsPopupOpenDate = (TimeUtil::Now() - ago).ToShortTimeString();
    };

    offeredAgo(2h);
    UserStorage::IsMembership = true;
    EXPECT_FALSE(offered()) << "a member";
    UserStorage::IsMembership = false;

    UserStorage::AdWatchTime = (TimeUtil::Now() - 120s).ToString(UserStorage::TIME_FORMAT);
    EXPECT_FALSE(offered()) << "an interstitial is due";
    EncryptedPrefs::DeleteKey(UserStorage::AdWatchTime.Key());

    offeredAgo(59min);
    EXPECT_FALSE(offered()) << "offered within the hour";
    offeredAgo(-10h);
    EXPECT_FALSE(offered()) << "offered at a time of day still to come";
    UserStorage::SubsPopupOpenDate = "soon";
    EXPECT_FALSE(offered()) << "the last offer cannot be read";
    EncryptedPrefs::DeleteKey(UserStorage::SubsPopupOpenDate.Key());
    EXPECT_FALSE(offered()) << "no offer stored";
    // The stored time of day is on the trusted clock's day, not the device's.
    game.JumpClock(-24h);
    offeredAgo(30min);
    EXPECT_FALSE(offered()) << "offered within the hour, by a clock a day behind";

    offeredAgo(61min);
    EXPECT_TRUE(offered());
}

} // namespace
