/*
 * Spins the prize wheel and checks that what the player receives is what the needle points at. One
 * helper stops a turning wheel, reads the piece under the needle and compares the balances in
 * UserStorage before and after; most of the tests go through it. They reach the wheel by clearing
 * stages or by opening its popup directly. The last test drives SpinWheel itself, choosing the
 * piece and following the needle frame by frame.
 */
#include "economy/wheel/SpinWheel.h"
#include "economy/wheel/SpinWheelPiece.h"
#include "engine/input/Input.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::pair<int, int> HintsAndCoins() {
    return {UserStorage::Hint, UserStorage::Coin};
}

// Stops the wheel that is turning, and expects the prize to be that of the piece on which it comes to rest.
void StopAndTakePrize(GameDriver& game) {
    // Read before the stop, because the prize is added to the balances on the way to the reward
    // popup.
    auto [hints, coins] = HintsAndCoins();
    game.TapWhenReady("starReward/BtnStop");
    game.Back();
    game.WaitForPopup(PopupType::hintStageReward);

    auto& wheel = game.Get("starReward").GetBelow<SpinWheel>();
    // The index under the needle counts pieces in the order in which they are found below the
    // wheel. The piece's item then decides whether its count is added to the expected hints or to
    // the expected coins.
    const SpinWheelPiece& piece = *wheel.Object().FindAllBelow<SpinWheelPiece>().at(wheel.GetPieceUnderNeedle());
    (piece.ItemID() == static_cast<int>(PuzzleRewardType::Hint) ? hints : coins) += piece.ItemCount();
    // Both balances are compared, so a prize of the right size but the wrong kind fails too.
    EXPECT_EQ(HintsAndCoins(), std::pair(hints, coins));
    EXPECT_TRUE(game.IsOpen(PopupType::starReward)) << "the back key must not close a turning wheel";
    game.WaitUntil([&] { return !game.IsOpen(PopupType::hintStageReward); }, "the prize to be put away");
}

TEST(PrizeWheel, TheTenthClearEarnsASpinAndAVideoASecond) {
    GameDriver game(Save().AtStage(1, 10));
    game.EnterStage(1, 10);
    for (int clears = 1; clears <= 10; ++clears) {
        game.SolveStage();
        // Other gifts come on the way, and are declined or put away with the back key.
        game.WaitUntil(
            [&] {
                // The condition does work as well as wait: on each check it answers one popup.
                // Back may also reach the wheel's own popup here, which stays open because a
                // turning wheel ignores that key.
                if (game.CanTap("itemReward/BtnClose"))
                    game.Tap("itemReward/BtnClose");
                else if (game.TopPopup() != PopupType::clear)
                    game.Back();
                return game.IsOpen(PopupType::starReward) || game.CanTap("clear/BtnNext");
            },
            "the end of the chain");
        // The wheel must come with the tenth clear and not with any of the nine before it.
        ASSERT_EQ(game.IsOpen(PopupType::starReward), clears == 10);
        if (clears < 10)
            game.Tap("clear/BtnNext");
    }
    game.WaitForPopup(PopupType::starReward);
    StopAndTakePrize(game);
    game.TapWhenReady("starReward/BtnAd");
    // The close button disappears when the second wheel takes over, which shows that the video has
    // paid.
    game.WaitUntilHidden("starReward/BtnClose");
    EXPECT_TRUE(game.IsShown("AdWheel"));
    StopAndTakePrize(game);

    EXPECT_FALSE(game.IsOpen(PopupType::starReward));
    EXPECT_THAT(game.Publisher().Events("lottery_reward"), ElementsAre(HasSubstr(R"("claimed":1)")));
    game.WaitUntilTappable("clear/BtnNext");
}

TEST(PrizeWheel, TheOfferOutlastsAFailedVideoAndCanBeDeclined) {
    GameDriver game(Save().AtStage(1, 12));
    // The failed video must leave the offer as it was: no second spin, and still a way out.
    game.Publisher().video = ScriptedPublisher::Video::Fails;
    int closes = 0;
    for (const bool byBackKey : {true, false}) {
        game.Manager().OpenPopup(PopupType::starReward, [&] { ++closes; });
        EXPECT_TRUE(game.IsShown("FreeWheel"));
        StopAndTakePrize(game);
        game.TapWhenReady("starReward/BtnAd");
        game.Wait(3);
        EXPECT_FALSE(game.IsShown("BtnStop"));
        // The wheel is at rest now, so back closes the popup, unlike the press inside
        // StopAndTakePrize.
        byBackKey ? game.Back() : game.Tap("starReward/BtnClose");
        EXPECT_FALSE(game.IsOpen(PopupType::starReward));
    }
    EXPECT_EQ(closes, 2);
    EXPECT_THAT(game.Publisher().Events("lottery_reward"), ElementsAre(HasSubstr(R"("claimed":0)")));
}

TEST(PrizeWheel, TheDevelopersKeyDoesNotStrandAPlayer) {
    GameDriver game(Save().AtStage(1, 10));
    game.Manager().OpenPopup(PopupType::starReward);
    game.Wait(2);
    // The key is pressed while the wheel turns, and the step lets the game see it. Afterwards the
    // stop button must still work and pay out.
    Engine::Input::FeedKey(Engine::Input::Key::Digit9);
    game.Step();
    StopAndTakePrize(game);
    game.WaitUntilTappable("starReward/BtnClose");
}

TEST(PrizeWheel, ThePegsKnockTheNeedleWhoseTipEndsInTheChosenPiece) {
    // The needle's tip in its own coordinates, 76 units below its pivot.
    constexpr Engine::Vec3 TIP{0, -76, 0};
    GameDriver game(Save().AtStage(1, 12));
    game.Manager().OpenPopup(PopupType::starReward);
    game.WaitUntilTappable("BtnStop");
    auto& wheel = game.Get("FreeWheel").Get<SpinWheel>();
    const Engine::SceneObject& needle = game.Get("FreeWheel/Needle");
    const auto pieces = wheel.Object().FindAllBelow<SpinWheelPiece>();

    // Enough stops for some to end close to either edge.
    for (int stop = 0; stop < 80; ++stop) {
        const SpinWheelPiece& piece = *pieces[stop % pieces.size()];
        SCOPED_TRACE(fmt::format("stop {}", stop));
        std::optional<int> paid;
        // The callback fills paid only when the wheel has stopped, so the optional serves as the
        // stop signal and as the record of the prize.
        wheel.Select(piece.ID(), [&](int, int count) { paid = count; });
        // Cleared for each stop, so that the count of hits below belongs to this one alone.
        game.Sounds().clear();
        game.Wait(0.5);
        float least = 0;
        float most = -90;
        game.WaitUntil(
            [&] {
                // Brings the angle into -180 to 180, so that 350 degrees reads as -10 and a small
                // deflection stays small.
                const float angle = std::remainder(needle.LocalAngles().z, 360.0f);
                least = std::min(least, angle);
                most = std::max(most, angle);
                return paid.has_value();
            },
            "the wheel to stop");
        // The needle has to be knocked beyond 20 degrees and also come back to within 3 of rest.
        // The starting values 0 and -90 lie on the far sides, so only sampled angles can meet the
        // second limit.
        EXPECT_LT(least, -20);
        EXPECT_GT(most, -3);
        // Two hits for every piece: a wheel of eight would need at least sixteen.
        EXPECT_GE(std::ranges::count(game.Sounds(), SpinWheel::HIT_SOUND), 2 * std::ssize(pieces));
        EXPECT_EQ(paid, piece.ItemCount());
        EXPECT_EQ(wheel.GetPieceUnderNeedle(), piece.ID());
        // The tip is taken to world space with the needle's final tilt, then made relative to the
        // wheel's centre, where the piece tests it.
        EXPECT_TRUE(piece.Holds(needle.ToWorld().Point(TIP) - wheel.Object().Position()));

        wheel.Play();
        game.Wait(1);
    }
}

} // namespace
