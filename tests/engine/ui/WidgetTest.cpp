/*
 * Checks a button, a gauge and screen anchors on the UI as a player would meet them. Input is fed
 * at screen positions, or the window is resized, and after some frames the scales, sizes and
 * positions of the objects are read. Copies made with Clone are checked too, because they start
 * from an object that its component has already changed.
 */
#include "engine/draw/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiPanel.h"
#include "tests/support/ScreenTest.h"

using namespace Engine;

namespace {

using Widgets = ScreenTest;

TEST_F(Widgets, AButtonSinksClicksAndRisesUnlessItIsDisabled) {
    BuildUi(
        R"(<Object name="Button" scale="2"><BoxCollider size="100 100"/><UiButton sound="" pressedScale="0.5"/></Object>)");
    UiButton& button = Named<UiButton>("Button");
    int clicks = 0;
    button.onClick = [&] { ++clicks; };

    // The button's own scale is 2, so pressed at half it goes to 1 and returns to 2. The second
    // pass has it disabled: it turns grey, does not sink, and the count stays at 1.
    for (const bool interactable : {true, false}) {
        button.SetInteractable(interactable);
        Input::FeedPointerDown(OnScreen({0, 0}));
        RunSeconds(0.2);
        EXPECT_EQ(button.Object().LocalScale().x, interactable ? 1 : 2);
        Input::FeedPointerUp(OnScreen({0, 0}));
        RunSeconds(0.2);
        EXPECT_EQ(button.Object().LocalScale().x, 2);
        EXPECT_EQ(button.Object().IsGreyed(), !interactable);
        EXPECT_EQ(clicks, 1);
    }

    // As a popup's close button does.
    button.SetInteractable(true);
    button.onClick = [&] { button.Hide(); };
    Input::FeedPointerDown(OnScreen({0, 0}));
    RunSeconds(0.2);
    Input::FeedPointerUp(OnScreen({0, 0}));
    RunFrames();
    EXPECT_FALSE(button.IsLive());
    // Hidden by its own click, the button must still be back at its full scale, or it would be too
    // small when shown again.
    EXPECT_EQ(button.Object().LocalScale().x, 2);
}

TEST_F(Widgets, AGaugeAndItsCopyKnowTheirFullWidth) {
    SceneObject& gauge = BuildUi(R"(<ProgressBar foreground="Fill" value="0.25"/>
                                    <Object name="Fill"><Sprite width="200" height="20" pivot="0 0.5"/></Object>)");
    // A quarter of the full width of 200.
    EXPECT_EQ(gauge.GetBelow<Sprite>().Size(), Vec2(50, 20));

    SceneObject& copy = gauge.Clone(ui.Get());
    // The copy is made while the bar is 50 wide, so the full width must come with it and not be
    // measured again. At 0 no sprite is found, and a value above 1 counts as full, which brings
    // back 200 and not 50 or 1400.
    copy.Get<ProgressBar>().SetValue(0);
    EXPECT_FALSE(copy.FindBelow<Sprite>());
    copy.Get<ProgressBar>().SetValue(7);
    EXPECT_EQ(copy.GetBelow<Sprite>().Size(), Vec2(200, 20));
}

TEST_F(Widgets, AnchorsFollowATallerScreenAndBack) {
    BuildUi(R"(<Object name="Top" y="600"><Anchor edge="top"/></Object>
               <Object name="Bottom" y="-600" active="false"><Anchor edge="bottom"/></Object>
               <Object name="List"><Anchor edge="both"/><UiPanel clipSize="700 900"/><BoxCollider/></Object>)");
    // The UI is 720 units across a window of 360, so 200 more pixels of height are 400 more units.
    // The top and bottom edges move by half of that each, and the list, tied to both, grows by all
    // of it. The second size checks that nothing of the shift is left behind.
    for (const auto& [height, extra] : {std::pair{840, 400}, {640, 0}}) {
        Screen::SetWindowSize(360, height);
        RunFrames();
        // On the first pass this object was inactive during the resize, so it has to catch up when
        // it is shown.
        Named("Bottom").Show();
        EXPECT_NEAR(Named("Top").Position().y, 600 + extra / 2.0, 0.01);
        // The copy is taken from an object that has already been shifted, and must not be shifted
        // a second time.
        EXPECT_NEAR(Named("Top").Clone(ui.Get()).Position().y, 600 + extra / 2.0, 0.01);
        EXPECT_NEAR(Named("Bottom").Position().y, -600 - extra / 2.0, 0.01);
        EXPECT_NEAR(Named<BoxCollider>("List").LocalRect().Size().y, 900 + extra, 0.01);
    }
}

} // namespace
