/*
 * Drives timers, delayed calls, tweens and clip listeners by running frames of known length, then
 * compares how often the shared count action ran. Waits are checked just before and just after
 * they fall due. Scaled and real time are told apart by stopping the game clock.
 */
#include "engine/core/Time.h"
#include "foundation/timing/AnimationEndListener.h"
#include "foundation/timing/TaskUtil.h"
#include "foundation/timing/Timer.h"
#include "foundation/timing/TweenUtil.h"
#include "tests/support/SceneTest.h"

namespace {

class Timing : public SceneTest {
protected:
    // The time scale is global, so a test that stops the clock would otherwise leave it stopped
    // for the next one.
    ~Timing() override { Engine::Time::SetScale(1); }

    // A hidden object whose one clip lasts a second.
    static Engine::Handle<AnimationEndListener> MakeListener(std::string_view onEndAction) {
        Engine::Resources::Provide("Test/Hop.xml", R"(
            <Clips><Clip name="Hop"><Track target="." property="y" keys="0:0, 1:10"/></Clip></Clips>)");
        return Build(fmt::format(R"(
            <Object name="Guide" active="false">
              <Animation clips="Test/Hop"/>
              <AnimationEndListener anim="." onEndAction="{}"/>
            </Object>)",
                                 onEndAction))
            .Get<AnimationEndListener>();
    }

    int calls = 0;
    const Action count = [this] { ++calls; };
};

TEST_F(Timing, ATimerCountsTheFrameItStartsIn) {
    // A sixteenth is exact in binary, so four steps add up to the wait without rounding.
    constexpr double STEP = 0.0625;
    RunFrames(1, STEP);
    Timer timer;
    timer.Play(4 * STEP, count);
    RunFrames(3, STEP);
    EXPECT_EQ(calls, 0);
    // The starting frame and the three after it already fill the four steps; this frame adds no
    // time and only gives the timer its chance to fire.
    RunFrames(1, 0);
    EXPECT_EQ(calls, 1);
    timer.Play(0, count);
    EXPECT_EQ(calls, 2);
}

TEST_F(Timing, AStoppedOrReplacedWaitNeverCallsBack) {
    Timer timer;
    timer.Play(0.1f, count);
    timer.Play(0.2f, count);
    timer.Stop();
    TaskUtil::DelayCall(0.1f, count).Stop();
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(Timing, OnlyRealTimeGoesOnAtAStandstill) {
    Engine::Time::SetScale(0);
    TaskUtil::DelayCall(0.5f, [] { ADD_FAILURE(); });
    Tarnex::TweenUtil::DelayedCall(0.5f, count);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    // Moves the scale from 0 to 0.25 in half a second of real time; on scaled time it could never
    // leave 0.
    Tarnex::TweenUtil::TweenTimeScale(0.25f, 0.5f);
    RunSeconds(0.6);
    EXPECT_EQ(Engine::Time::Scale(), 0.25f);
}

TEST_F(Timing, AClipsEndCallsBackOnceAndThenHidesItsObject) {
    const auto listener = MakeListener("Deactivate");
    // Adds 1 only if the object is still active, which proves the callback comes before the
    // hiding. At speed 2 the one-second clip ends after 0.5 s, between the two checks.
    listener->Play([&] { calls += listener->Object().IsActive(); }, 2);
    RunSeconds(0.45);
    EXPECT_TRUE(listener->isPlaying());
    RunSeconds(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(listener->Object().IsActive());

    // Starting at 0.8 leaves 0.2 s to play. The null callback also shows that the earlier one is
    // not kept.
    listener->Resume(0.8f, nullptr, 1);
    RunSeconds(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(listener->Object().IsActive());
}

TEST_F(Timing, AClipCanBePlayedAgainFromItsOwnEnd) {
    const auto listener = MakeListener("None");
    listener->Play([&] { listener->Play("Hop", count); });
    RunSeconds(1.9);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Timing, ADelayedPlayGoesAheadUnlessStoppedOrDestroyed) {
    const auto stopped = MakeListener("None");
    const auto destroyed = MakeListener("None");
    const auto played = MakeListener("Destroy");
    for (const auto& listener : {stopped, destroyed, played})
        listener->Play(0.5f, count, 1);
    stopped->Stop();
    destroyed->Object().Destroy();
    RunSeconds(1.4);
    EXPECT_EQ(calls, 0);
    // The delay of 0.5 s and the clip of 1 s end at 1.5 s, between 1.4 and 1.6.
    RunSeconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(played);
}

} // namespace
