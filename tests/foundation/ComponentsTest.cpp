/*
 * Builds small scenes from markup, runs frames and reads back what the components did to draw
 * queues, camera size and position. The components do their work while frames run, so the queue
 * and waypoint tests read their results after RunFrames or RunSeconds.
 */
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Widget.h"
#include "engine/ui/UiPanel.h"
#include "tests/support/SceneTest.h"

namespace {

using Components = SceneTest;

TEST_F(Components, WidgetsKeepTheirDistanceFromTheTargetsQueue) {
    auto& scene = Build(R"(
        <Object name="Scene">
          <Object name="Card"><UiPanel depth="30"/><Widget/></Object>
          <Object name="Cat">
            <UiPanel depth="7"/><RenderQueueModifier target="Card" queueOffset="5"/>
            <Object name="Tail"><Widget/></Object>
          </Object>
          <Object name="Glow"><Widget/><RenderQueueModifier target="Card" type="Back"/></Object>
        </Object>)");
    const auto queueOf = [&](std::string_view name) {
        return scene.FindByName(name)->Get<Engine::Widget>().DrawQueue();
    };
    RunFrames();
    // Tail takes Card's depth of 30 plus the offset of 5, and not the 7 of the panel above it.
    // Glow, of type Back, lands 1000 below Card: 30 - 1000 = -970.
    EXPECT_EQ(queueOf("Tail"), 35);
    EXPECT_EQ(queueOf("Glow"), -970);

    scene.FindByName("Card")->Get<Engine::UiPanel>().depth = 40;
    // The new depth has to reach Tail through the modifier, which follows its target after the
    // start too: 40 + 5 = 45.
    RunFrames(2);
    EXPECT_EQ(queueOf("Tail"), 45);
}

TEST_F(Components, OnlyAScreenTallerThanStandardWidensTheView) {
    // The width stays at 1080, so height alone decides: at 1920 the size of 4 from the markup is
    // kept, and at 2340 it grows.
    for (const auto& [height, size] : {std::pair{2340, 5.33f}, {1920, 4.0f}}) {
        Engine::Screen::SetWindowSize(1080, height);
        auto& object = Build(R"(<Object name="View"><Camera size="4"/><CameraFieldOfViewModifier/></Object>)");
        EXPECT_FLOAT_EQ(object.Get<Engine::Camera>().OrthographicSize(), size);
    }
}

TEST_F(Components, TheCurveTestRunsFromFirstToLastWaypointOnQ) {
    auto& runner = *Build(R"(
        <Object name="Track">
          <Object name="A" x="1"/><Object name="B" x="5" y="5"/><Object name="C" x="9"/>
          <Object name="Runner"><CurveTest waypoints="A, B, C"/></Object>
        </Object>)")
                        .FindByName("Runner");
    // A frame without the key shows that the runner waits at 0. After Q it starts from A at x = 1,
    // and 1.1 seconds later it rests on C at x = 9.
    RunFrames();
    EXPECT_EQ(runner.Position().x, 0);
    Engine::Input::FeedKey(Engine::Input::Key::Q);
    RunFrames(2);
    EXPECT_NEAR(runner.Position().x, 1, 0.1);
    RunSeconds(1.1);
    EXPECT_NEAR(runner.Position().x, 9, 1e-4);
}

} // namespace
