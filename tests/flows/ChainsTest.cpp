// The three chains of popups, each for a player to whom everything is due at once.
#include "platform/ads/AdsManager.h"
#include "puzzle/profile/EncryptedPrefs.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCat.h"
#include "puzzle/tables/TableLevelPack.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EventLog.h"
#include "tools/playtest/driver/TemporaryFolder.h"
#include "tools/playtest/game/GameDriver.h"

#include <fmt/format.h>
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
// loading, the video, its gift or its failure notice. However the library ends the video, the clear popup stays
// covered until then, the requester is answered once, and the chain goes on in the frame in which the last cover
// closes. An end that comes after the video was given up brings nothing.
TEST(Chain, WaitsForTheBonusVideoOfTheClearPopupHoweverItEnds) {
    using Video = ScriptedPublisher::Video;
    const struct {
        Video video;
        float lateSeconds;
        double tapAfter;
        // The cover that closes last: the gift when the video paid. An error leaves the chain to the act's end.
        PopupType last;
    } cases[] = {
        {Video::Plays, 0, 1.6, hintStageReward},      {Video::Fails, 0, 1.6, none},
        {Video::NeverAnswers, 0, 0.3, adLoadingFail}, {Video::PlaysLate, 5, 0.3, hintStageReward},
        {Video::EndsTwice, 0, 1.6, hintStageReward},  {Video::EndsLate, 0.5, 1.6, hintStageReward},
        {Video::EndsLate, 3, 0.3, hintStageReward},   {Video::EndsLate, 12, 1.6, adLoadingFail},
        {Video::Hangs, 0, 1.6, adLoadingFail},        {Video::EndsUntyped, 0, 1.6, hintStageReward},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("video {}, {} s late, tapped {} s in", static_cast<int>(row.video), row.lateSeconds,
                                 row.tapAfter));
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

            int gifts = 0;
            bool giftOpen = false;
            bool lastSeen = false;
            bool covered = false;
            const auto watchFrame = [&] {
                gifts += !giftOpen && game.IsOpen(hintStageReward);
                giftOpen = game.IsOpen(hintStageReward);
                if (game.IsOpen(adLoadingFail) && game.CanTap("adLoadingFail/BtnOK"))
                    game.Tap("adLoadingFail/BtnOK");
                game.Step();
            };
            for (int frame = 0; !game.IsOpen(playerReward); ++frame) {
                ASSERT_LT(frame, 90 * 60) << "the new cat never came";
                covered = covered || game.IsOpen(adLoading);
                ASSERT_FALSE(covered && AdsManager::instance().IsRewardVideoRunning() && game.TopPopup() == clear)
                    << "the clear popup showed uncovered while its video ran";
                ASSERT_FALSE(row.last != none && lastSeen && !game.IsOpen(row.last))
                    << "a frame went by after " << NameOf(row.last) << " closed";
                lastSeen = lastSeen || game.IsOpen(row.last);
                watchFrame();
            }
            EXPECT_TRUE(row.last == none || lastSeen) << NameOf(row.last) << " came and went before the new cat";
            EXPECT_EQ(game.TopPopup(), playerReward);
            EXPECT_TRUE(game.IsOpen(clear));
            for (const PopupType cover : {adLoading, adLoadingFail, hintStageReward})
                EXPECT_FALSE(game.IsOpen(cover)) << NameOf(cover);

            // Long enough for any late end to come.
            game.Manager().ClosePopupWithoutTween(playerReward);
            for (int frame = 0; frame < 20 * 60; ++frame)
                watchFrame();
            EXPECT_EQ(gifts, row.last == hintStageReward ? 1 : 0);
            EXPECT_FALSE(AdsManager::instance().IsRewardVideoRunning());
            EXPECT_EQ(game.TopPopup(), clear);
        });
    }
}

// Whether the video never showed or never ended, its failure notice hands on to the next popup of the chain as any
// popup of a chain does: from its close, before it reports that it has closed.
TEST(Chain, GoesOnFromTheFailureNoticeOfAVideoAsFromAnyOtherPopup) {
    for (const auto video : {ScriptedPublisher::Video::NeverAnswers, ScriptedPublisher::Video::Hangs}) {
        SCOPED_TRACE(testing::Message() << "video " << static_cast<int>(video));
        EarlierLaunch([&] {
            GameDriver game(Save().AtStage(1, 1));
            game.EnterStage(1, 1);
            game.SolveStage();
            game.WaitForPopup(clear);
            game.Publisher().video = video;
            game.Wait(1.6);
            game.Tap("clear/BtnReward");
            game.WaitUntilTappable("adLoadingFail/BtnOK", 90);
            EventLog events;
            game.Tap("adLoadingFail/BtnOK");
            const std::vector<std::string> heard = events.Take();
            const auto position = [&](std::string_view event) {
                return std::ranges::find(heard, event) - heard.begin();
            };
            EXPECT_LT(position("OpenPanel playerReward"), position("CloseEndPanel adLoadingFail"));
            EXPECT_LT(position("CloseEndPanel adLoadingFail"), std::ssize(heard));
        });
    }
}

// The popups that follow a clear stand over its popup. When that is taken away while its video still runs, the chain
// ends; what it still had to give (a cat's level, a new cat, a pack) comes with the next clear, whichever cat that
// stage has, and only once.
TEST(Chain, EndsWhenItsClearPopupIsLeftWhileTheVideoRuns) {
    constexpr int NEW_CAT = 3;
    constexpr int NEXT_STAGE_CAT = FIRST_CAT;
    constexpr int GROWN_CAT = 2;
    GameDriver game(Save().AtStage(1, 20));
    // Stage 20 brings its cat to its price and the stars to the second pack's, and the second cat to its next level.
    UserStorage::AddMyCat(GROWN_CAT);
    UserStorage::AddCatFriendShip(GROWN_CAT, TableCat::instance().GetLevelUpValue(GROWN_CAT));
    UserStorage::AddCatFriendShip(NEW_CAT, TableCat::instance().GetObtainValue(NEW_CAT) - 1);
    UserStorage::NextPlayer = NEW_CAT;
    ASSERT_EQ(UserStorage::TotalStar + 3, TableLevelPack::instance().GetData(2).UnlockValue);
    game.EnterStage(1, 20);
    game.SolveStage();
    game.WaitForPopup(clear);
    game.Publisher().video = ScriptedPublisher::Video::Hangs;
    game.Wait(1.6);
    game.Tap("clear/BtnReward");
    game.WaitUntil([&] { return !game.IsShown("SystemCard/Backdrop"); }, "the video's card to go");
    game.Manager().ClosePopupWithoutTween(clear);
    game.TapWhenReady("adLoadingFail/BtnOK");
    game.Wait(5);
    EXPECT_EQ(game.TopPopup(), none);
    EXPECT_FALSE(UserStorage::HasCat(NEW_CAT));
    EXPECT_TRUE(game.Manager().IsLevelLocked(2));

    std::vector<PopupType> shown;
    const auto playTheNextStage = [&](int puzzleID) {
        shown.clear();
        UserStorage::NextPlayer = NEXT_STAGE_CAT;
        game.EnterStage(1, puzzleID);
        ASSERT_EQ(UserStorage::CurPlayer.Get(), NEXT_STAGE_CAT);
        game.SolveStage();
        game.WaitForPopup(clear);
        for (int frame = 0; frame < 30 * 60; ++frame) {
            const PopupType top = game.TopPopup();
            if (top != clear && top != none && (shown.empty() || shown.back() != top))
                shown.push_back(top);
            if (top == levelUnlockConfirm && game.CanTap("levelUnlockConfirm/BtnLater"))
                game.Tap("levelUnlockConfirm/BtnLater");
            else if (top == itemReward && game.CanTap("itemReward/BtnClose"))
                game.Tap("itemReward/BtnClose");
            else if (top != clear && top != none && top != levelUnlockConfirm && top != itemReward)
                game.Manager().ClosePopupWithoutTween(top);
            game.Step();
        }
        game.Manager().ClosePopupWithoutTween(clear);
    };

    playTheNextStage(21);
    const auto position = [&](PopupType type) { return std::ranges::find(shown, type) - shown.begin(); };
    EXPECT_LT(position(levelUp), position(playerReward));
    EXPECT_LT(position(playerReward), position(levelUnlockConfirm));
    EXPECT_LT(position(levelUnlockConfirm), std::ssize(shown));
    EXPECT_EQ(UserStorage::GetCatLevel(GROWN_CAT), 2);
    EXPECT_TRUE(UserStorage::HasCat(NEW_CAT));
    EXPECT_EQ(UserStorage::GetFriendShip(NEW_CAT), 2) << "a price of 5, from the 7 that three stars made";
    EXPECT_FALSE(game.Manager().IsLevelLocked(2));

    playTheNextStage(22);
    for (const PopupType given : {levelUp, playerReward, levelUnlockConfirm})
        EXPECT_EQ(std::ranges::count(shown, given), 0) << NameOf(given) << " came twice";
    EXPECT_EQ(UserStorage::GetCatLevel(GROWN_CAT), 2);
}

// A cat away on its walk keeps the level that it has earned until it is home again.
TEST(Chain, LevelsUpNoCatThatIsAway) {
    constexpr int AWAY_CAT = 2;
    GameDriver game(Save().AtStage(1, 8).With([] {
        UserStorage::CurPlayer = FIRST_CAT;
        UserStorage::AddMyCat(AWAY_CAT);
        UserStorage::AddCatFriendShip(AWAY_CAT, TableCat::instance().GetLevelUpValue(AWAY_CAT));
        UserStorage::SetRunAway(AWAY_CAT, true);
    }));
    game.Wait(5);
    EXPECT_FALSE(game.IsOpen(levelUp)) << "the title's chain";

    UserStorage::NextPlayer = FIRST_CAT;
    game.EnterStage(1, 8);
    game.SolveStage();
    game.WaitForPopup(clear);
    game.Wait(10);
    EXPECT_FALSE(game.IsOpen(levelUp)) << "a clear's chain";
    EXPECT_EQ(UserStorage::GetCatLevel(AWAY_CAT), 1);
}

// The cushion that a new cat's number earns is looked for once for each new cat: in the chain in which the cat came,
// or, when that was cut, in the next chain, even after a restart. An offer that was seen and closed waits for the next
// new cat.
TEST(Chain, OffersTheCushionOfANewCatInTheNextChainWhenItsOwnWasCut) {
    constexpr int CUSHION_OF_TWO_CATS = 1;
    constexpr int FOURTH_CAT = 4;
    constexpr int FIFTH_CAT = 5;
    constexpr int CUSHION_OF_FOUR_CATS = 3;
    const auto comeWithTheNextClear = [](GameDriver& game, int catID) {
        UserStorage::AddCatFriendShip(catID, TableCat::instance().GetObtainValue(catID) - 1);
        UserStorage::NextPlayer = catID;
        game.EnterStage(1, 3);
        game.SolveStage();
        game.WaitForPopup(playerReward);
    };
    // Whether the rest of a clear's chain, answered as a player would, offers the cushion.
    const auto offeredInTheChain = [](GameDriver& game) {
        bool offered = false;
        for (int frame = 0; frame < 20 * 60; ++frame) {
            offered = offered || game.IsOpen(itemReward);
            for (const std::string_view button :
                 {"playerReward/BtnOK", "itemReward/BtnClose", "levelUnlockConfirm/BtnLater"}) {
                if (game.CanTap(button))
                    game.Tap(button);
            }
            game.Step();
        }
        return offered;
    };

    const TemporaryFolder save;
    EarlierLaunch([&] {
        GameDriver game(Save().AtStage(1, 8).WithCats({FIRST_CAT, 2, 3}).WithItems({CUSHION_OF_TWO_CATS}),
                        {.driver = {.folder = save.Path()}});
        comeWithTheNextClear(game, FOURTH_CAT);
        EXPECT_TRUE(UserStorage::HasCat(FOURTH_CAT));
        // The game is closed while the new cat shows.
    });

    GameDriver game({}, {.driver = {.folder = save.Path()}});
    game.WaitForPopup(itemReward);
    game.TapWhenReady("itemReward/BtnClose");
    UserStorage::NextPlayer = FIRST_CAT;
    game.EnterStage(1, 4);
    game.SolveStage();
    EXPECT_FALSE(offeredInTheChain(game)) << "closed, it waits for the next new cat";

    game.Manager().ClosePopupWithoutTween(clear);
    comeWithTheNextClear(game, FIFTH_CAT);
    game.TapWhenReady("playerReward/BtnOK");
    game.TapWhenReady("itemReward/BtnAd");
    game.TapWhenReady("itemRewardConfirm/BtnOK");
    EXPECT_TRUE(UserStorage::HasItem(CUSHION_OF_FOUR_CATS));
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
