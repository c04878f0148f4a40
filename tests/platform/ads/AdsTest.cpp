#include "engine/host/Application.h"
#include "engine/host/Bridge.h"
#include "engine/scene/Scene.h"
#include "foundation/events/EventBus.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/AdsPlayControl.h"
#include "platform/ads/RewardAdButton.h"
#include "platform/trace/Vendor.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/framework/GlobalData.h"
#include "tools/playtest/game/GameDriver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Video = ScriptedPublisher::Video;

namespace {

class Ads : public testing::Test {
protected:
    AdsManager::Answer Record() {
        return [this](bool success) { answers.push_back(success); };
    }

    void RequestVideo(Video video, AdLocation place = AdLocation::hint) {
        game.Publisher().video = video;
        AdsManager::instance().ShowRewardVideo(Record(), place);
    }

    // What has reached the library since this was last asked.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls;
        for (const ScriptedPublisher::Call& call : std::exchange(game.Publisher().calls, {}))
            calls.push_back(fmt::format("{}({})", call.method, fmt::join(call.arguments, "; ")));
        return calls;
    }

    std::vector<bool> answers;
    GameDriver game{Save().AtStage(1, 12)};
};

TEST_F(Ads, TheLibraryIsCalledToTheByte) {
    EXPECT_THAT(TakeCalls(), ElementsAre("onUMEvent(menu_page; {})", "onEvent(menu_page; {})"));

    RequestVideo(Video::Plays);
    game.Wait(2);
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(onUMEvent(adshow; {"type":"rv","source":"hint"}))",
                                         R"(onEvent(adshow; {"type":"rv","source":"hint"}))",
                                         R"(showAd({"ad_id":"hint","ad_source":"hint","ad_type":"reward_video"}))",
                                         R"(onUMEvent(adplay; {"type":"rv","source":"hint"}))",
                                         R"(onEvent(adplay; {"type":"rv","source":"hint"}))"));

    AdsManager::instance().ForceShowInterstitial({}, AdLocation::exit);
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(showAd({"ad_id":"exit","ad_source":"exit","ad_type":"full_video"}))",
                                         R"(onUMEvent(adshow; {"type":"fv","source":"exit"}))",
                                         R"(onEvent(adshow; {"type":"fv","source":"exit"}))"));

    Vendor::TraceEvent(TraceEvent::get_coin, {{"count", 42}, {"source", "PanelClear"}});
    Vendor::OnStageClear();
    EXPECT_THAT(TakeCalls(),
                ElementsAre(R"(onUMEvent(get_coin; {"count":42,"source":"PanelClear"}))",
                            R"(onEvent(get_coin; {"count":"42","source":"PanelClear"}))", "reportLevel(1)"));
}

TEST_F(Ads, TheBannerIsAskedForAfterHalfAMinuteAndOnlyOnce) {
    game.Wait(28);
    EXPECT_THAT(game.Publisher().CallsOf("onGameLoadOver"), IsEmpty());
    game.Wait(3);
    EXPECT_THAT(game.Publisher().CallsOf("onGameLoadOver"), ElementsAre(IsEmpty()));
    AdsManager::instance().ShowBanner(AdLocation::title);
    EXPECT_EQ(game.Publisher().CallsOf("onGameLoadOver").size(), 1u);
}

TEST_F(Ads, AVideoThatEndsTwicePaysOnce) {
    RequestVideo(Video::EndsTwice);
    EXPECT_TRUE(game.IsOpen(PopupType::adLoading));
    game.Wait(70);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(game.TopPopup(), PopupType::none);
}

// The video starts after the time-out, and plays to its end while the notice still shows.
TEST_F(Ads, TheTimeOutAnswersFalseAndALateVideoChangesNothing) {
    game.Publisher().lateSeconds = 61;
    RequestVideo(Video::PlaysLate);
    game.Wait(59);
    EXPECT_EQ(game.TopPopup(), PopupType::adLoading);
    game.Wait(2);
    EXPECT_FALSE(game.IsOpen(PopupType::adLoading));
    game.Wait(3);
    EXPECT_EQ(game.Publisher().Events("adplay").size(), 1u);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(AdsManager::instance().IsRewardVideoRunning()) << "until the notice has closed";
    game.TapWhenReady("adLoadingFail/BtnOK");
    EXPECT_FALSE(AdsManager::instance().IsRewardVideoRunning());
    EXPECT_THAT(answers, ElementsAre(false));
}

// Once a video has been given up, its end pays nothing: not while its notice shows, and not the request that follows,
// whether that fails or never starts, and whether it is asked for at the same place or another. The library says only
// which place an ad is for, so an end that comes before the next video has started is the lost video's. The next video
// that plays pays once, and a video that waits for its start is left to its own time-out.
TEST_F(Ads, ALateEndPaysOnlyItsOwnVideo) {
    AdsManager& ads = AdsManager::instance();
    game.Publisher().lateSeconds = 12;
    RequestVideo(Video::EndsLate);
    game.WaitUntil([&] { return game.IsOpen(PopupType::adLoadingFail); }, "the notice");
    game.Wait(9);
    EXPECT_EQ(game.Publisher().CallsOf("showAd").size(), 1u);
    EXPECT_THAT(answers, IsEmpty()) << "the end came while the notice showed";
    game.TapWhenReady("adLoadingFail/BtnOK");
    EXPECT_THAT(answers, ElementsAre(false));

    const struct {
        Video next;
        AdLocation place;
    } cases[] = {{Video::Fails, AdLocation::hint},
                 {Video::Fails, AdLocation::title},
                 {Video::NeverAnswers, AdLocation::hint},
                 {Video::NeverAnswers, AdLocation::title}};
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("then a video that {} at {}", row.next == Video::Fails ? "fails" : "never starts",
                                 NameOf(row.place)));
        answers.clear();
        game.Publisher().lateSeconds = 40;
        RequestVideo(Video::EndsLate);
        game.TapWhenReady("adLoadingFail/BtnOK");
        ASSERT_THAT(answers, ElementsAre(false));
        RequestVideo(row.next, row.place);
        game.Wait(50);
        EXPECT_THAT(answers, ElementsAre(false)) << "the first video's end has come";
        if (row.next == Video::NeverAnswers) {
            EXPECT_EQ(game.TopPopup(), PopupType::adLoading) << "its end took away the wait of the second";
            game.TapWhenReady("adLoadingFail/BtnOK", 15);
            EXPECT_THAT(answers, ElementsAre(false, false));
        }
        EXPECT_FALSE(ads.IsRewardVideoRunning());
    }

    // A video given up before it started may still start, and end, while one from another place waits for its own.
    answers.clear();
    const std::size_t plays = game.Publisher().Events("adplay").size();
    game.Publisher().lateSeconds = 70;
    RequestVideo(Video::PlaysLate);
    game.TapWhenReady("adLoadingFail/BtnOK", 65);
    RequestVideo(Video::NeverAnswers, AdLocation::title);
    game.Wait(15);
    EXPECT_EQ(game.Publisher().Events("adplay").size(), plays + 1);
    EXPECT_THAT(answers, ElementsAre(false));
    game.TapWhenReady("adLoadingFail/BtnOK", 50);
    EXPECT_THAT(answers, ElementsAre(false, false));

    answers.clear();
    RequestVideo(Video::Plays);
    game.Wait(30);
    EXPECT_THAT(answers, ElementsAre(true));
}

// Frames stop while a phone's video is in front, or a window is minimised: the first frame after carries the whole
// stall, and may bring the video's end with it. A video that never ends is given up all the same.
TEST_F(Ads, TimeInWhichNoFrameRanIsNotTimeWaited) {
    const struct {
        Video video;
        // From the request.
        double stallAfter;
        bool paid;
    } cases[] = {{Video::Plays, 0.5, true},
                 {Video::PlaysLate, 0.5, true},
                 {Video::Hangs, 0.5, false},
                 {Video::EndsLate, 3, true}};
    game.Publisher().lateSeconds = 3;
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("video {}", static_cast<int>(row.video)));
        answers.clear();
        RequestVideo(row.video);
        game.Wait(row.stallAfter);
        game.Stall(100);
        game.Wait(1.5);
        EXPECT_EQ(answers, row.paid ? std::vector{true} : std::vector<bool>{});
        EXPECT_FALSE(game.IsOpen(PopupType::adLoadingFail));
        if (!row.paid) {
            game.Wait(AdsManager::LATE_END_GRACE);
            game.TapWhenReady("adLoadingFail/BtnOK", 1);
            EXPECT_THAT(answers, ElementsAre(false));
        }
        game.Wait(2);
        EXPECT_EQ(game.TopPopup(), PopupType::none);
    }
}

// An error ends the video, whether or not the library says which kind of ad it was about.
TEST_F(Ads, AnErrorFreesTheScreenAndAnswersNobody) {
    RequestVideo(Video::Fails);
    EXPECT_TRUE(AdsManager::instance().IsRewardVideoRunning());
    game.Wait(70);
    EXPECT_EQ(game.TopPopup(), PopupType::none);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(AdsManager::instance().IsRewardVideoRunning());

    RequestVideo(Video::NeverAnswers);
    Engine::Bridge::SendMessage("QWSdkCallback", "callback", R"({"action":"ad_error","jsonData":{"ad_id":"hint"}})");
    game.Step(2);
    EXPECT_EQ(game.TopPopup(), PopupType::none);
    EXPECT_FALSE(AdsManager::instance().IsRewardVideoRunning());
}

// A library may end a video without saying which ad it was, or not at all. While a rewarded video runs, an end that
// says nothing is its end; an error that says nothing is its end only when no other ad runs; and one that never ends
// is given up a moment after the game is back in front, or at the latest a minute and a half after it started.
TEST_F(Ads, AVideoThatHasStartedAlwaysEnds) {
    AdsManager& ads = AdsManager::instance();
    RequestVideo(Video::EndsUntyped);
    game.Wait(3);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(ads.IsRewardVideoRunning());
    EXPECT_EQ(game.TopPopup(), PopupType::none);

    answers.clear();
    RequestVideo(Video::Hangs);
    game.Wait(0.5);
    ads.ForceShowInterstitial({}, AdLocation::exit);
    Engine::Bridge::SendMessage("QWSdkCallback", "callback", R"({"action":"ad_error","jsonData":{"ad_id":"exit"}})");
    game.Step(2);
    EXPECT_TRUE(ads.IsRewardVideoRunning()) << "the error may be the interstitial's";
    game.Wait(AdsManager::LATE_END_GRACE - 1);
    EXPECT_EQ(game.TopPopup(), PopupType::adLoading) << "the game still waits for a late end";
    game.Wait(1.5);
    game.TapWhenReady("adLoadingFail/BtnOK");
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(ads.IsRewardVideoRunning());

    // The game runs its frames, but never comes back in front.
    answers.clear();
    RequestVideo(Video::Hangs);
    Engine::Application::SetFocus(false);
    game.Wait(AdsManager::LONGEST_VIDEO - 2);
    EXPECT_EQ(game.TopPopup(), PopupType::adLoading);
    game.Wait(3);
    EXPECT_EQ(game.TopPopup(), PopupType::adLoadingFail);
    Engine::Application::SetFocus(true);
    game.TapWhenReady("adLoadingFail/BtnOK");
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Ads, AMalformedAnswerIsLoggedAndDropped) {
    RequestVideo(Video::NeverAnswers);
    std::size_t errors = 0;
    for (const char* text :
         {"", "{\"action\":", "[1]", "\xff", R"({"action":7})", R"({"action":"ad_over","jsonData":3})",
          R"({"action":"ad_over","jsonData":{"ad_type":"reward_video","ad_id":[]}})"}) {
        Engine::Bridge::SendMessage("QWSdkCallback", "callback", text);
        game.Step(2);
        EXPECT_EQ(game.LoggedErrors().size(), ++errors) << text;
    }
    EXPECT_EQ(game.TopPopup(), PopupType::adLoading);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Ads, InterstitialsKeepTheirDistanceUnlessForced) {
    const struct {
        int levelID;
        std::chrono::seconds sinceLastAd;
        bool forced;
        bool plays;
    } cases[] = {{20, 89s, false, false},
                 {20, 90s, false, true},
                 {21, 59s, false, false},
                 {21, 60s, false, true},
                 {1, 0s, true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("pack {} after {} s", row.levelID, row.sinceLastAd.count()));
        answers.clear();
        game.Publisher().calls.clear();
        GlobalData::CurLevelID = row.levelID;
        Vendor::ResetInterstitialViewTime();
        game.JumpClock(row.sinceLastAd);
        AdsManager::instance().ShowInterstitial(Record(), AdLocation::stage_clear_next, row.forced);
        EXPECT_EQ(game.Publisher().CallsOf("showAd").size(), row.plays ? 1u : 0u);
        EXPECT_EQ(answers.empty(), row.plays);
        game.Wait(2);
        EXPECT_THAT(answers, ElementsAre(false));
    }
}

// Due two minutes after the last ad, or after enough clears since the launch: five for a beginner, then three.
TEST(Interstitials, FallDueByTheClockOrByTheClears) {
    GameDriver game(Save().AtStage(1, 12));
    const AdsPlayControl& pacing = *Engine::Scene::Find<AdsPlayControl>();
    const struct {
        int clearsThisLaunch;
        int clearsEver;
        std::optional<std::chrono::seconds> sinceLastAd;
        bool due;
    } cases[] = {{0, 0, {}, false},  {0, 0, 119s, false}, {0, 0, 120s, true}, {3, 5, 119s, false},
                 {3, 6, 119s, true}, {4, 5, 119s, false}, {5, 5, 119s, true}};
    int cleared = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} clears of {}", row.clearsThisLaunch, row.clearsEver));
        for (; cleared < row.clearsThisLaunch; ++cleared)
            EventBus::Dispatch(GameEventType::ClearLevel);
        UserStorage::ClearNum = row.clearsEver;
        UserStorage::AdWatchTime =
            row.sinceLastAd ? (TimeUtil::Now() - *row.sinceLastAd).ToString(UserStorage::TIME_FORMAT) : "";
        EXPECT_EQ(pacing.CanInterstitialPlay(), row.due);
    }
    UserStorage::NoAds = true;
    EXPECT_FALSE(pacing.CanInterstitialPlay()) << "ad-free";
}

TEST(Interstitials, SpareTheFirstTwoStages) {
    GameDriver game(Save().AtStage(1, 2));
    AdsManager::instance().ShowInterstitial({}, AdLocation::stage_clear_next);
    EXPECT_THAT(game.Publisher().CallsOf("showAd"), IsEmpty());
}

constexpr std::string_view OFFER = "RewardItems/Offer";

TEST(RewardItem, PaysWhatItShowsForAVideo) {
    GameDriver game(Save().AtStage(1, 12));
    game.EnterStage(1, 12);
    game.WaitUntilShown(OFFER, 11);
    game.Wait(2);
    const bool offersCoins = game.IsShown("RewardItems/OnCoin");
    const int coins = UserStorage::Coin;
    const int hints = UserStorage::Hint;
    game.Tap(OFFER);
    game.WaitForPopup(PopupType::hintStageReward);
    EXPECT_FALSE(game.IsShown(OFFER));
    EXPECT_THAT(
        game.Publisher().Events("click_paw_rv"),
        ElementsAre(fmt::format(R"({{"stageid":"1_12","itemname":"{}"}})", offersCoins ? "coin" : "magnifier")));
    game.WaitUntil([&] { return UserStorage::Coin > coins || UserStorage::Hint > hints; }, "the reward");
    EXPECT_EQ(UserStorage::Coin > coins, offersCoins);
}

TEST(RewardItem, SparesTheFirstStageAndLeavesWhenItsTimeIsUpOrTheStageIsCleared) {
    GameDriver game(Save().AtStage(1, 12));
    game.EnterStage(1, 1);
    game.Wait(11);
    EXPECT_FALSE(game.IsShown(OFFER));

    game.EnterStage(1, 11);
    game.WaitUntilShown(OFFER, 11);
    game.WaitUntilHidden(OFFER, 16);

    game.EnterStage(1, 2);
    game.WaitUntilShown(OFFER, 11);
    game.SolveStage();
    game.WaitUntilHidden(OFFER, 2);
}

} // namespace
