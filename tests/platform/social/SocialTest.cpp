/*
 * Checks when the game asks for sign-in, when it shows the leaderboard, and when a rating prompt
 * falls due. The sign-in story spans several launches that share one save folder, so each row
 * depends on what the rows before it left there.
 */
#include "platform/social/RateControl.h"
#include "platform/social/SocialControl.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

using namespace std::chrono_literals;

namespace {

TEST(SignIn, AStartUpAsksOnlyOnAFreshInstallOrAfterASuccess) {
    const TemporaryFolder save;
    const Action retry = [] { SocialControl::instance().Check({}, true); };
    const Action signOut = [] { SocialControl::instance().Logout({}); };
    const struct {
        const char* story;
        bool accepts;
        int attemptsAtStartUp;
        Action then;
        // Expected after the action has run. The third launch still expects true after Logout; the
        // sign-out shows in the fourth, which makes no attempt.
        bool signedIn;
    } launches[] = {
        {"declines on a fresh install", false, 1, {}, false},
        {"is left alone, then asks to sign in", true, 0, retry, true},
        {"is signed in again, then signs out", true, 1, signOut, true},
        {"is left alone", true, 0, {}, false},
    };
    for (const auto& launch : launches) {
        EarlierLaunch([&] {
            SCOPED_TRACE(launch.story);
            // The launch is held back so that the phone's reply is set before start-up makes its
            // attempt.
            GameDriver game({}, {.driver = {.folder = save.Path()}, .launch = false});
            game.Phone().signInSucceeds = launch.accepts;
            game.Launch();
            EXPECT_EQ(game.Phone().signInAttempts, launch.attemptsAtStartUp);
            Engine::Call(launch.then);
            game.Step();
            EXPECT_EQ(SocialControl::instance().canUse(), launch.signedIn);
        });
    }
}

TEST(SignIn, TheLeaderboardShowsOnlyOnceSignedIn) {
    GameDriver game;
    for (const bool accepts : {false, true}) {
        game.Phone().signInSucceeds = accepts;
        // Stays empty if the callback never comes, which a plain bool could not tell from a
        // refusal.
        std::optional<bool> answer;
        SocialControl::instance().ShowLeaderboard([&](bool success) { answer = success; });
        game.Step();
        EXPECT_EQ(answer, accepts);
        EXPECT_EQ(game.Phone().leaderboardsShown, accepts ? 1 : 0);
    }
}

TEST(RatePrompt, ComesWhenEveryRulePassesAndANewVersionStartsOver) {
    using namespace Tarnex;
    GameDriver game;
    RateControl& rate = RateControl::instance();
    const RatePromptRule rules[] = {{RateCondition::LaunchTime, 3600}, {RateCondition::Count, 2}};
    const auto due = [&] {
        return rate.ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, rules);
    };

    rate.Init(1);
    EXPECT_FALSE(due());
    EXPECT_FALSE(due());
    game.JumpClock(1h);
    rate.Init(1);
    // The two refused checks already filled the count, so the hour was all that was missing.
    // Passing starts the count again: the next check is the first and fails, the one after is the
    // second and passes.
    EXPECT_TRUE(due()) << "checks count while another rule fails";
    EXPECT_FALSE(due());
    EXPECT_TRUE(due());

    EXPECT_FALSE(due());
    // The check above left the count at 1. Under version 1 the next would be the second and pass,
    // but the new version discards that progress.
    rate.Init(2);
    EXPECT_FALSE(due());
}

} // namespace
