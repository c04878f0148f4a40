/*
 * Steps tweens, paths and clips through frames of a quarter second and compares the positions
 * reached with values worked out by hand. Scenes are built from short XML strings, and Inbox
 * collects the names of the messages that a clip sends to its object. Quarters are exact in
 * binary, so many results can be compared without a tolerance.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "tests/support/SceneTest.h"

using namespace Engine;

namespace {

using Motion = SceneTest;

struct Inbox : Component {
    std::string received;

    void OnMessage(std::string_view method, std::string_view) override { received += method; }
};

TEST_F(Motion, ATweenerWaitsRunsAndTurnsBackFromWhereItIs) {
    SceneObject& object =
        Build(R"(<Object><TweenPosition to="8 0" duration="1" delay="0.5" ease="linear" autoPlay="false"/></Object>)");
    Tweener& tweener = object.Get<Tweener>();
    int arrivals = 0;
    tweener.onFinished = [&] { ++arrivals; };

    tweener.PlayForward();
    RunFrames(5, 0.25);
    // Five frames make 1.25 seconds; less the delay of 0.5 that leaves 0.75 of the way to 8, which
    // is 6.
    EXPECT_FLOAT_EQ(object.Position().x, 6);
    tweener.PlayReverse();
    RunFrames(2, 0.25);
    // Turning back starts at 6 with no new delay: half a second at 8 units a second leads to 2.
    EXPECT_FLOAT_EQ(object.Position().x, 2);
    RunFrames(4, 0.25);
    EXPECT_EQ(object.Position().x, 0);
    // Only the way back reached its end. The forward run was cut short and does not count as an
    // arrival.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Motion, ATweenCompletesUnlessItIsStoppedOrLosesItsOwner) {
    SceneObject* objects[] = {&Build("<Object/>"), &Build("<Object/>"), &Build("<Object/>")};
    std::string completed;
    for (const int i : {0, 1, 2})
        Tween::MoveTo(*objects[i], {4, 0, 0}, {.seconds = 1, .name = std::to_string(i), .onComplete = [&, i] {
                                                   completed += std::to_string(i);
                                               }});
    RunFrames(1, 0.25);
    // Each tween bears its index as its name, so this halts the second object where the first
    // frame left it, at 1.
    Tween::Stop("1");
    objects[2]->Destroy();
    RunFrames(5, 0.25);

    EXPECT_EQ(completed, "0");
    EXPECT_EQ(objects[0]->Position().x, 4);
    EXPECT_EQ(objects[1]->Position().x, 1);
}

TEST_F(Motion, APathPassesThroughEachOfItsPoints) {
    const Vec3 points[] = {{0, 0, 0}, {1, 5, 0}, {4, 2, 0}};
    // The points lie at 0, 0.5 and 1 along the path. Each is sampled a hair early, so the first
    // sample also falls just before the start.
    for (const int i : {0, 1, 2})
        EXPECT_NEAR(glm::distance(Tween::PointOnPath(points, i * 0.5f - 1e-5f), points[i]), 0, 1e-3);
}

TEST_F(Motion, AClipEndsWithItsEventAndTheNextFadesOutOfItsLastPose) {
    Resources::Provide("TailClips.xml", R"(<Clips>
        <Clip name="Lift"><Track target="Tail" property="y" keys="0:0, 0.5:4" ease="linear"/></Clip>
        <Clip name="Swell" wrap="loop"><Track target="Tail" property="scale" keys="0:1, 1:3" ease="linear"/></Clip>
    </Clips>)");
    SceneObject& cat =
        Build(R"(<Object><Animation clips="TailClips"/><Object name="Tail" y="10" scale="2"/></Object>)");
    const SceneObject& tail = *cat.FindChild("Tail");
    const Inbox& inbox = cat.Add<Inbox>();
    Animation& animation = cat.Get<Animation>();

    animation.GetState("Lift").events = {{0.5f, "OnEnd"}};
    animation.Play();
    RunFrames(4, 0.25);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(inbox.received, "OnEnd");
    // The keys are added to the place the object was built at: 10 + 4.
    EXPECT_EQ(tail.Position().y, 14);

    animation.CrossFade("Swell", 0.5f);
    RunFrames(1, 0.25);
    // Swell does not move y, so y fades back to its built value of 10; halfway through the fade it
    // is 12.
    EXPECT_EQ(tail.Position().y, 12);
    RunFrames(4, 0.25);
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_EQ(tail.Position().y, 10);
    // After 1.25 seconds the loop stands at 0.25, where the key value is 1.5; multiplied by the
    // built scale of 2 it gives 3.
    EXPECT_EQ(tail.LocalScale().x, 3);
}

} // namespace
