/*
 * Builds small scenes from markup, starts an act on them and lets scene time run between the
 * checks. The end callbacks write to locals, which show whether an act ended, how often and, for
 * the counter, which of two overlapping calls was answered.
 */
#include "play/animation/AnimationPlayer.h"
#include "play/animation/TweenAct.h"
#include "play/coins/NumberPlusActor.h"
#include "tests/support/SceneTest.h"

namespace {

using Acts = SceneTest;

TEST_F(Acts, ACountRunsOnToTheSumOfWhatItWasGiven) {
    auto& object = Build(R"(<Object><Label/><NumberPlusActor lblNumber="."/></Object>)");
    auto& counter = object.Get<NumberPlusActor>();
    std::string ends;
    RunFrames();

    counter.Init(20'000'000);
    counter.Plus(5, [&] { ends += "first "; });
    RunSeconds(0.4);
    // Comes while the first count is still running: the target becomes the sum of both, and this
    // callback replaces the first, which is not called.
    counter.Plus(3, [&] { ends += "second "; });
    RunSeconds(1);
    EXPECT_EQ(object.Get<Engine::Label>().Text(), "20,000,008");
    EXPECT_EQ(ends, "second ");

    counter.Plus(-20'000'008, 0.25f, {1000}, {});
    // The sum is now zero, yet the counter stands at the given 1000 at this point and shows 0 only
    // later.
    RunSeconds(0.5);
    EXPECT_EQ(counter.GetCurNumber(), 1000);
    RunSeconds(0.5);
    EXPECT_EQ(object.Get<Engine::Label>().Text(), "0");
}

TEST_F(Acts, ATweenActEndsWithItsLastTweenerDelayIncluded) {
    auto& act = Build(R"(<Object><TweenAct/><TweenAlpha duration="0.5" autoPlay="false"/>
                           <Object><TweenScale delay="0.6" duration="0.2" autoPlay="false"/></Object></Object>)")
                    .Get<TweenAct>();
    int ends = 0;
    act.Play([&] { ++ends; });
    // The longest tweener, on the child, ends at 0.6 + 0.2 = 0.8 seconds: after this check and
    // before the next.
    RunSeconds(0.7);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.2);
    EXPECT_EQ(ends, 1);
}

TEST_F(Acts, AClipCallsBackOnceWhenItEndsAndNeverWhenPausedOrStopped) {
    Engine::Resources::Provide("Test/Clips.xml", R"(<Clips><Clip name="Hop">
        <Track target="." property="y" keys="0:0, 0.5:1"/></Clip></Clips>)");
    AnimationPlayer& player = *AnimationPlayer::Of(Build(R"(<Object><Animation clips="Test/Clips"/></Object>)"));
    int ends = 0;

    player.Play("Hop", [&] { ++ends; });
    RunSeconds(0.2);
    player.Stop();
    RunSeconds(1);
    player.Pause("Hop");
    RunSeconds(1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(player.Object().LocalPosition().y, 0);

    player.Resume("Hop", [&] { ++ends; });
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player.Object().LocalPosition().y, 1);
}

} // namespace
