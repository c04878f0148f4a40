/*
 * Checks how pointer input becomes clicks, drags and gesture notices. A press and a release are
 * fed together, a few frames are run, and listeners on scene objects or subscribed to Gestures
 * append words to one shared string. The tests compare that string, so they check the order of the
 * notices as well as their presence.
 */
#include "engine/input/Gestures.h"
#include "engine/input/PointerListener.h"
#include "tests/support/SceneTest.h"

using namespace Engine;

namespace {

std::string heard;

struct Pressable : Component, PointerListener {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick() override { heard += "click "; }
};

struct Draggable : Component, DragListener {
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
};

// Subscribes itself by reference, so the destructor has to unsubscribe before the object goes. A
// local Follower therefore listens for one test only.
struct Follower : GestureListener {
    Follower() { Gestures::Subscribe(*this); }
    ~Follower() { Gestures::Unsubscribe(*this); }

    void OnTouchStart(SceneObject* picked) override { heard += "start:" + picked->Name() + " "; }
    void OnDragStart(SceneObject*) override { heard += "dragStart "; }
    void OnDragEnd(SceneObject*) override { heard += "dragEnd "; }
    void OnTouchUp(SceneObject* picked) override { heard += "up:" + picked->Name(); }
};

class Pointer : public SceneTest {
protected:
    // Presses in the middle of the screen and lifts `distance` pixels to the right, all between two frames.
    static std::string Stroke(float distance) {
        // Cleared for each stroke, or the words of the stroke before would stand in front of the
        // new ones.
        heard.clear();
        Input::FeedPointerDown({360, 640});
        Input::FeedPointerUp({360 + distance, 640});
        RunFrames(3);
        return heard;
    }

    SceneObject& scene = Build(R"(<Object>
        <Object><Camera layer="Default" width="4.92"/></Object>
        <Object><Camera layer="UI" width="720" order="1"/></Object>
        <Object name="Block"><BoxCollider size="1 1"/></Object>
        <Object name="List" layer="UI"><Object name="Button"><BoxCollider size="200 100"/></Object></Object>
    </Object>)");
};

TEST_F(Pointer, AClickNeedsAReleaseOnTheButtonThatNoListTook) {
    // The button is 200 wide about the point pressed, so its edge is 100 away: a lift at 60 is
    // still on it and clicks, a lift at 150 is off it and does not.
    scene.FindNearest("Button")->Add<Pressable>();
    EXPECT_EQ(Stroke(60), "down up click ");
    EXPECT_EQ(Stroke(150), "down up ");

    // With a drag listener on the parent, distance matters even on the button: 5 still clicks, but
    // 60 goes to the list as a drag and the click is dropped.
    scene.FindNearest("List")->Add<Draggable>();
    EXPECT_EQ(Stroke(5), "down up click ");
    EXPECT_EQ(Stroke(60), "down up drag ");
}

TEST_F(Pointer, AGestureStaysWithWhatItPickedAndEndsItsDragBeforeItsTouch) {
    const Follower follower;
    EXPECT_EQ(Stroke(3), "start:Block up:Block");
    // The lift is far from the block, yet the touch still ends with the block that it started on.
    EXPECT_EQ(Stroke(900), "start:Block dragStart dragEnd up:Block");
}

} // namespace
