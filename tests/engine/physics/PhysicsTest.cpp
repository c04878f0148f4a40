/*
 * Turns a wheel of pegs under a hinged needle and checks how the needle is knocked aside and comes
 * back to rest. The wheel is kinematic and is turned by setting its angle a little before each
 * frame, while the needle moves only through contact and its spring. The tests then switch off
 * parts of the needle, shrink the whole machine or destroy the wheel, and look at the needle's
 * angle afterwards.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "tests/support/SceneTest.h"

namespace Engine {
namespace {

// A needle that hangs over the rim of a wheel with eight pegs. At rest it is half-way between two of them.
class NeedleOnAWheel : public SceneTest {
protected:
    // The extremes start at 0, so least is never above 0 and most never below it, even if the
    // needle stays on one side.
    struct Swing {
        float least = 0;
        float most = 0;
    };

    // Folds the angle into -180 to 180, so that a needle at 340 degrees reads as -20 and a
    // clockwise knock is negative.
    float NeedleAngle() const { return std::remainder(needle.LocalAngles().z, 360.0f); }

    Swing Turn(float degrees, float degreesPerSecond) {
        Swing swing;
        // The count is cut to a whole number and the angle is then shared among those frames, so
        // the full turn is made even when the time does not divide evenly. With 60 frames a
        // second, 45 degrees at 1000 a second is 2.7 frames, which becomes 2 frames of 22.5
        // degrees. A turn shorter than one frame would not move the wheel at all.
        const auto frames = static_cast<int>(degrees / degreesPerSecond / FRAME);
        for (int frame = 0; frame < frames; ++frame) {
            wheel.SetLocalAngles(wheel.LocalAngles() + Vec3(0, 0, degrees / frames));
            RunFrames();
            swing = {std::min(swing.least, NeedleAngle()), std::max(swing.most, NeedleAngle())};
        }
        return swing;
    }

    // The needle hangs from y 300 and is 64 long, so its tip is at 236. A peg at the top of the
    // wheel reaches from 232 to 248 and so catches it. The first peg is at 22.5 degrees and they
    // are 45 apart, which leaves the needle midway between two.
    SceneObject& root = Build(R"(
        <Object name="Machine" x="40" y="-90">
          <PhysicsWorld2D/>
          <Object name="Wheel">
            <RigidBody2D type="kinematic"/>
            <Repeat var="i" count="8">
              <Object name="Peg" rz="{22.5 + i * 45}"><CircleCollider2D center="0 240" radius="8"/></Object>
            </Repeat>
          </Object>
          <Object name="Needle" y="300">
            <RigidBody2D type="hinged" swing="70"/>
            <BoxCollider2D center="0 -32" size="12 64"/>
          </Object>
        </Object>)");
    // These two are looked up in root, so they must be declared after it.
    SceneObject& wheel = *root.FindChild("Wheel");
    SceneObject& needle = *root.FindChild("Needle");
};

TEST_F(NeedleOnAWheel, EachPegKnocksItAsideAtAnySpeedAndItSpringsBack) {
    const struct {
        float degreesPerSecond;
        float scale;
    } cases[] = {{10, 1}, {200, 1}, {1000, 1}, {200, 0.3f}};
    // A turn of 45 degrees is one peg spacing, so each case leaves the pegs where the next one
    // needs them.
    for (const auto& [speed, scale] : cases) {
        SCOPED_TRACE(fmt::format("{} degrees a second at scale {}", speed, scale));
        root.SetLocalScale(Vec3(scale));
        RunFrames(2);
        // The pegs pass from right to left under the hinge, which turns the needle clockwise.
        const Swing swing = Turn(45, speed);
        RunFrames(2);
        // At the highest speed the turn lasts only a few frames, so the angle after two more
        // frames counts as well. The other bound allows 3 degrees beyond the swing limit of 70.
        EXPECT_LT(std::min(swing.least, NeedleAngle()), -25);
        EXPECT_GT(swing.least, -73);

        RunSeconds(1);
        EXPECT_NEAR(NeedleAngle(), 0, 0.5);
        // Compared exactly: the hinge may turn the needle but must not shift it, at full size or
        // at 0.3.
        EXPECT_EQ(needle.LocalPosition(), Vec3(0, 300, 0));
    }
}

TEST_F(NeedleOnAWheel, NothingTouchesItWhileItsBodyOrItsColliderIsOff) {
    auto& body = needle.Get<RigidBody2D>();
    auto& collider = needle.Get<BoxCollider2D>();
    RunFrames(2);
    collider.SetEnabled(false);
    EXPECT_NEAR(Turn(90, 200).least, 0, 0.01);

    collider.SetEnabled(true);
    body.SetSimulated(false);
    // With the body off, neither the pegs nor the spring may move the needle from the angle set
    // here.
    needle.SetLocalAngles({0, 0, -20});
    Turn(90, 200);
    EXPECT_NEAR(NeedleAngle(), -20, 0.01);

    // The spring pulls towards the rest angle, not towards where the needle was left.
    body.SetSimulated(true);
    RunSeconds(1);
    EXPECT_NEAR(NeedleAngle(), 0, 0.5);
    EXPECT_LT(Turn(90, 200).least, -25);
}

TEST_F(NeedleOnAWheel, ItOutlivesAPopupScaledToNothingAndTheLossOfTheWheel) {
    // The nearest peg stops half a degree short of the top, so it is still holding the needle
    // aside when the scale drops to 0 and when the wheel is destroyed.
    Turn(22, 100);
    ASSERT_LT(NeedleAngle(), -5);
    root.SetLocalScale(Vec3(0));
    RunFrames(5);
    root.SetLocalScale(Vec3(1));
    wheel.Destroy();
    RunSeconds(1);
    EXPECT_NEAR(NeedleAngle(), 0, 0.5);
}

} // namespace
} // namespace Engine
