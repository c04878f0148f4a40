/*
 * Checks the order of component hooks, the life of handles and routines, scene loading, transforms
 * under a changed parent, and a frame that meets an exception. Most tests share a parent with one
 * child that carries a Probe, which lists its hooks and runs an action that the test supplies.
 * Frames are run by hand, so each test decides exactly when updates and waits can go on. Several
 * tests change the hierarchy from inside a hook, where the engine is still in the middle of its
 * own work.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

// Writes down its hooks, and does what the test asks in them.
struct Probe : Component {
    std::vector<std::string> calls;
    Action onActivated, onUpdate, onDestroyed;

    void OnCreated() override { calls.push_back("created"); }
    void OnActivated() override { Note("activated", onActivated); }
    void OnStarted() override { calls.push_back("started"); }
    void OnUpdate() override { Note("update", onUpdate); }
    void OnDeactivated() override { calls.push_back("deactivated"); }
    void OnDestroyed() override { Note("destroyed", onDestroyed); }

    // The name is written before the action runs, so hooks that the action sets off are listed
    // after the one that caused them. An empty action does nothing.
    void Note(std::string hook, const Action& action) {
        calls.push_back(std::move(hook));
        Call(action);
    }
};

// Never ends by itself: each resumption adds one to the counter, so the counter tells how often
// the routine was resumed. The action is taken by value and so lives in the coroutine's own frame,
// but the counter is a pointer and must outlive the last step.
Routine Count(int* steps, Wait wait, Action afterFirstStep = {}) {
    for (;;) {
        if (++*steps == 1)
            Call(afterFirstStep);
        co_await wait;
    }
}

class Lifetime : public SceneTest {
protected:
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
    Probe& probe = child.Add<Probe>();
    int steps = 0;
};

TEST_F(Lifetime, HooksFollowTheWholeHierarchyAndStartOnlyOnce) {
    RunFrames();
    parent.Hide();
    RunFrames();
    parent.Show();
    RunFrames();
    parent.Destroy();
    // The frame run while the parent is hidden adds no update, and the second activation is not
    // followed by a second start. The list is read after the parent is destroyed, with no frame in
    // between.
    EXPECT_THAT(probe.calls, ElementsAre("created", "activated", "started", "update", "deactivated", "activated",
                                         "update", "deactivated", "destroyed"));
}

TEST_F(Lifetime, DestroyingEmptiesHandlesAtOnceAndUsingOneThrows) {
    const Handle<Probe> handle = probe;
    probe.onUpdate = [&] {
        // Destroys the component from inside its own update. The handle and the search by name
        // must already come up empty here, before the hook has returned.
        parent.Destroy();
        EXPECT_FALSE(handle);
        EXPECT_EQ(Scene::FindByName("Child"), nullptr);
    };
    RunFrames(2);
    EXPECT_THAT([&] { handle->Hide(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Probe")));
}

TEST_F(Lifetime, AHookMayUndoTheChangeThatCalledIt) {
    Probe& later = SceneObject::Create("Later", &parent).Add<Probe>();
    parent.Hide();
    // The first child hides the parent again while Show is still on its way through the children.
    // The second child must then not be activated at all: the activation in its list dates from
    // its creation.
    probe.onActivated = [&] { parent.Hide(); };
    parent.Show();
    EXPECT_FALSE(probe.IsLive());
    EXPECT_THAT(later.calls, ElementsAre("created", "activated", "deactivated"));

    // The child's destruction sets off that of its parent, which reaches the same child again. Its
    // hook must still run only once, and the sibling must go too.
    probe.onDestroyed = [&] { parent.Destroy(); };
    child.Destroy();
    EXPECT_EQ(std::ranges::count(probe.calls, "destroyed"), 1);
    EXPECT_TRUE(later.IsDestroyed());
}

TEST_F(Lifetime, ACallbackMayReplaceItself) {
    // The action clears the variable that holds it and then reads its own capture, which works
    // only if the callable is kept alive until it returns. A string of 100 characters has its
    // storage on the heap in common libraries, so a capture released too early is likely to show.
    // The second frame adds nothing, so the sum is 100 and not 200.
    probe.onUpdate = [&, captured = std::string(100, 'x')] {
        probe.onUpdate = nullptr;
        steps += static_cast<int>(captured.size());
    };
    RunFrames(2);
    EXPECT_EQ(steps, 100);
}

TEST_F(Lifetime, ARoutineThatDeactivatesItsOwnerTakesNoFurtherStep) {
    // Owner and routine part for good on deactivation: the parent is shown again within the same
    // step, yet the routine does not resume.
    const Task task = probe.StartRoutine(Count(&steps, NextFrame, [&] {
        parent.Hide();
        parent.Show();
    }));
    RunFrames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Lifetime, OnlyRealSecondsPassWhileTimeIsStopped) {
    int realSteps = 0;
    probe.StartRoutine(Count(&steps, Seconds(0.5f)));
    StartTask(Count(&realSteps, RealSeconds(0.5f)));
    // The first step needs no wait and the second comes after half a second, which is 30 frames,
    // so 29 leave the count at 1.
    RunFrames(29);
    EXPECT_EQ(steps, 1);
    RunFrames();
    EXPECT_EQ(steps, 2);

    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    EXPECT_EQ(steps, 2);
    // Steps at 0, 0.5, 1 and 1.5 real seconds, the last two of them while the scale was 0.
    EXPECT_EQ(realSteps, 4);
}

TEST_F(Lifetime, OnlyKeptObjectsSurviveASceneLoad) {
    Resources::Provide("Scenes/Next.xml", R"(<Object name="Next"/>)");
    const Handle<SceneObject> lost = parent;
    // The parent is not kept, so the child has to survive the loss of the object it hangs from.
    child.KeepAcrossScenes();
    Scene::Load("Next");
    RunFrames();
    EXPECT_FALSE(lost);
    EXPECT_TRUE(probe.IsLive());
    EXPECT_NE(Scene::FindByName("Next"), nullptr);
}

TEST_F(Lifetime, AQuarterTurnAndAFlipMirrorAcrossTheDiagonalAndReparentingKeepsThePose) {
    parent.SetLocalPosition({1, 2, 0});
    parent.SetLocalAngles({0, 180, -90});
    // The turn about z comes first, then the flip about y. The point (3, -1) becomes (-1, -3),
    // then (1, -3), and the parent's position (1, 2) brings it to (2, -1). In the other order it
    // would end at (0, 5).
    EXPECT_NEAR(glm::distance(parent.ToWorld().Point({3, -1, 0}), Vec3(2, -1, 0)), 0, 1e-5);

    // Without a parent, the position and angles set here are the world pose. Taking the flipped
    // parent back must leave it alone, so the point one unit along the child's x axis stays at (5,
    // 6).
    child.SetParent(nullptr);
    child.SetPosition({5, 5, 0});
    child.SetAngles({0, 0, 90});
    child.SetParent(&parent);
    EXPECT_NEAR(glm::distance(child.ToWorld().Point({1, 0, 0}), Vec3(5, 6, 0)), 0, 1e-5);
    EXPECT_NEAR(child.Angles().z, 90, 1e-3);
}

TEST(FrameLoop, LogsAnEscapedExceptionAndGoesOn) {
    // Static because the listener captures nothing and stays registered after the test has ended.
    static std::string logged;
    Log::AddListener(Log::Threads::Main, [](const std::string& message, auto&&...) { logged = message; });
    SceneObject& object = SceneObject::Create("Object");
    object.Add<Probe>().onUpdate = [] { throw Error("out of fish"); };
    const Probe& next = object.Add<Probe>();
    Scene::RunFrame(0.01);
    EXPECT_EQ(logged, "out of fish");
    // The exception costs only the hook that threw: the next component on the same object still
    // gets its update in that frame.
    EXPECT_EQ(next.calls.back(), "update");
    // This test has no fixture, so it clears the scene itself.
    Scene::Clear();
}

} // namespace
