/*
 * Checks scrolling lists by playing a finger or a wheel on them and reading where the content
 * comes to rest. At most eight row objects stand for a longer list of records: as the content
 * moves, rows are wrapped round to the other end and a callback tells which record each now shows.
 * The tests follow the offset of the view and that table of records. Time passes only in the
 * frames they run, so the speed of a drag is its step per frame.
 */
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/WrapContent.h"
#include "tests/support/ScreenTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

// A window of 400 each way on a list of rows of 100, which starts with its first row at the top, or at the left.
class Scrolling : public ScreenTest {
protected:
    // Rows of a vertical list run downwards, so their indices go from 1 - records up to 0, and the
    // callback drops the sign to get the record. A horizontal list counts from 0 up. The first row
    // is centred at 150, which puts its edge at the window's edge of 200. The doubled braces keep
    // the name for the scene builder and not for the formatter.
    void MakeList(int records, std::string_view movement = "vertical", std::string_view extra = "") {
        const bool vertical = movement == "vertical";
        BuildUi(fmt::format(R"(
          <Object name="View">
            <UiPanel clipSize="400 400"/><ScrollView movement="{}"/><BoxCollider/>
            <Object name="Rows" {}>
              <WrapContent itemSize="100" minIndex="{}" maxIndex="{}"/>{}
              <Repeat var="i" count="{}">
                <Object name="{{i}}"><Widget width="90" height="90"/><BoxCollider/><UiButton sound=""/></Object>
              </Repeat>
            </Object>
          </Object>)",
                            movement, vertical ? R"(y="150")" : R"(x="-150")", vertical ? 1 - records : 0,
                            vertical ? 0 : records - 1, extra, std::min(records, 8)));
        view = Named<ScrollView>("View");
        // The table must have its size and the callback must be set before the frames run, since
        // the callback writes with a checked index.
        shown.resize(std::min(records, 8));
        Named<WrapContent>("Rows").onInitializeItem = [this](SceneObject&, int wrapIndex, int realIndex) {
            shown.at(wrapIndex) = std::abs(realIndex);
        };
        RunFrames();
    }

    // Leaves the finger down.
    void Drag(Vec2 from, Vec2 step, int frames) {
        finger = OnScreen(from);
        Input::FeedPointerDown(finger);
        RunFrames();
        for (int frame = 0; frame < frames; ++frame) {
            Input::FeedPointerMove(finger += step);
            RunFrames();
        }
    }

    void LiftAndSettle() {
        Input::FeedPointerUp(finger);
        RunSeconds(4);
    }

    Vec2 Offset() const { return view->Object().LocalPosition(); }

    Handle<ScrollView> view;
    // The record that each row shows.
    std::vector<int> shown;
    Vec2 finger{0};
};

TEST_F(Scrolling, ADragOnARowMovesTheContentButNotTheWindowAndIsNoClick) {
    MakeList(30);
    // Row 3 is centred at 150 - 300 = -150, just where the finger goes down, so a click that got
    // through would fail the test.
    Named<UiButton>("3").onClick = [] { FAIL(); };
    Drag({0, -150}, {2, 30}, 10);
    // The finger rests before it lifts, so no speed is left and the offset stays at 10 steps of
    // 30. The sideways part of the drag is ignored.
    RunSeconds(0.5);
    LiftAndSettle();
    EXPECT_EQ(Offset().x, 0);
    EXPECT_NEAR(Offset().y, 300, 1);
    // The view object itself moves with its content, so the clip region has to move the other way
    // for the window to stay in place.
    EXPECT_NEAR(view->Panel().WorldClipRect()->max.y, 200, 0.01);
}

TEST_F(Scrolling, AFlingGlidesOnRecyclesRowsAndComesToRestAtTheEnd) {
    MakeList(20);
    int notices = 0;
    view->onMomentumMove = [&] { ++notices; };
    Drag({150, -150}, {0, 90}, 6);
    LiftAndSettle();
    // Twenty rows of 100 less the window of 400. Each record is shown by the row of its number
    // modulo 8, so records 12 to 19 appear with 16 in the first row.
    EXPECT_NEAR(Offset().y, 1600, 0.3);
    EXPECT_THAT(shown, testing::ElementsAre(16, 17, 18, 19, 12, 13, 14, 15));
    // Sets the counter back to 0 as well, so that the next check sees only notices sent after the
    // list came to rest.
    EXPECT_GT(std::exchange(notices, 0), 30);
    RunFrames(10);
    EXPECT_EQ(notices, 0);
}

TEST_F(Scrolling, ContentPulledPastItsStartResistsAndSpringsBack) {
    MakeList(3);
    Drag({0, 150}, {0, -30}, 10);
    // The finger went 300 down, but the content may follow only part of the way. Three rows fit
    // into the window, so there is nowhere to scroll to.
    EXPECT_LT(Offset().y, -50);
    EXPECT_GT(Offset().y, -160);
    LiftAndSettle();
    EXPECT_NEAR(Offset().y, 0, 0.3);

    view->disableDragIfFits = true;
    Drag({0, 150}, {0, -30}, 10);
    EXPECT_NEAR(Offset().y, 0, 0.3);
    LiftAndSettle();
}

TEST_F(Scrolling, TheWheelStopsAtBothEnds) {
    MakeList(30, "horizontal");
    // The wheel acts on what lies under the pointer, so the pointer is put over the list first.
    Input::FeedPointerMove(OnScreen({0, 0}));
    // Each step goes on from the last. Two notches move 280, forty more would go far past the end
    // and stop at 3000 - 400 = 2600, and forty back stop at the start.
    for (const auto& [notches, x] : {std::pair{-2, -280}, {-40, -2600}, {40, 0}}) {
        Input::FeedWheel(notches);
        RunSeconds(2);
        EXPECT_NEAR(Offset().x, x, 0.3);
    }
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(Scrolling, AHiddenListScaledToNothingStillMovesAndWraps) {
    MakeList(100);
    // At scale 0 all world positions fall together, so wrapping cannot rely on them. No frame is
    // run from here on either: the rows and the bounds must be right as soon as each call returns.
    view->Object().Parent()->SetLocalScale(Vec3(0));
    view->Hide();
    view->MoveRelative({0, 5000});
    EXPECT_THAT(shown, testing::UnorderedElementsAre(48, 49, 50, 51, 52, 53, 54, 55));
    view->MoveRelative({0, 9000});
    view->RestrictWithinBounds(true);
    // The two moves add up to 14000, which is brought back to 100 * 100 - 400.
    EXPECT_NEAR(Offset().y, 9600, 0.01);
}

TEST_F(Scrolling, CentringBringsTheNearestRowToTheMiddle) {
    MakeList(30, "horizontal", "<CenterOnChild/>");
    // Moves the content 230 to the left. Row 4 started at 250 and is now at 20, while row 3 is at
    // -80, so row 4 is the nearer and is drawn to 0.
    Drag({100, 0}, {-23, 0}, 10);
    RunSeconds(0.5);
    LiftAndSettle();
    const SceneObject* centered = Named<CenterOnChild>("Rows").Centered();
    ASSERT_EQ(centered, &Named("4"));
    EXPECT_NEAR(centered->Position().x, 0, 0.01);
}

} // namespace
