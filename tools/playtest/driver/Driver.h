#pragma once

#include "desktop/WindowSize.h"
#include "engine/core/Action.h"
#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "tools/playtest/driver/ScriptedPhone.h"
#include "tools/playtest/driver/ScriptedPublisher.h"
#include "tools/playtest/driver/TemporaryFolder.h"

#include <atomic>

namespace Engine {
class BoxCollider;
}

// How a headless run begins.
struct DriverOptions {
    // Where the game is saved. Without it, in a temporary folder that goes with the Driver.
    std::string folder;
    std::string firstScene = "Splash";
    Desktop::WindowSize screen;
    int seed = 1;
    // The local time at the launch, and the zone that it is local to, as TZ spells it.
    Engine::DateTime clock{2025, 3, 12, 10, 0, 0};
    std::string timeZone = "UTC";
};

// Runs the real engine without a window, a sixtieth of a second at a time, and plays it as a finger would. It knows
// nothing of the game. The same options and the same calls give the same run.
//
// Whatever cannot be done throws Engine::Error, saying why, and so does an exception that escapes the game.
// Much of the game's state is static, so a process has one Driver; a restart is a second process on the same folder.
//
// A path such as "PanelPause/BtnClose" means the nearest BtnClose below the nearest PanelPause that has one, among
// active objects. Points are screen pixels, from the bottom left.
class Driver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    // No frame has run yet when this returns: the preferences are open, and the phone can still be scripted.
    explicit Driver(const DriverOptions& options = {});
    virtual ~Driver();

    // Ends the game as closing its window does. The destructor does the same, but can only log what goes wrong.
    void Quit();

    const std::string& Folder() const { return folder; }
    ScriptedPhone& Phone() { return *phone; }
    ScriptedPublisher& Publisher() { return *publisher; }

    // Time.

    void Step(int frames = 1);
    void Wait(double seconds);
    // `what` ends the sentence "waited 30 s in vain for ...".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds = 30);
    void WaitUntilShown(std::string_view path, double limitSeconds = 30);
    void WaitUntilHidden(std::string_view path, double limitSeconds = 30);
    void WaitUntilTappable(std::string_view path, double limitSeconds = 30);

    // Each frame from now on is handed to `wrapper` to run, which may time it or draw it. An empty one ends that.
    using FrameWrapper = std::function<void(const Action& frame)>;
    void WrapFrames(FrameWrapper wrapper) { frameWrapper = std::move(wrapper); }

    // The wall clock follows the frames. These change it as the phone's settings would, with no time passing.
    void SetClock(Engine::DateTime localTime);
    void JumpClock(Engine::TimeSpan span);

    // Sends the game to the background and back. Waiting in between lets time pass, with no frames.
    void Pause();
    void Resume();
    // The computer sleeps with the game open: the wall clock and Engine::Time::Sleepless move on, and the frames' clock
    // stands still, so the next frame is a short one.
    void Sleep(double seconds);
    // No frame runs for that long, as on a phone whose video is in front, or on a desktop whose window is minimised or
    // whose process is held; then the first frame after runs, and carries all of it.
    void Stall(double seconds);

    // The finger. Each of these runs the frames that it takes.

    // Taps the middle of the object's collider, or of the first one below it. Throws when the object is hidden, off the
    // screen or covered by another collider.
    void Tap(std::string_view path);
    void Tap(Engine::SceneObject& object);
    void TapAt(Engine::Vec2 point);
    void Press(Engine::Vec2 point);
    void MoveTo(Engine::Vec2 point, double seconds = FRAME_SECONDS);
    void Release();
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds = 0.25);
    void TurnWheel(Engine::Vec2 point, float notches);
    void Back();

    // The eyes and ears.

    // Find gives null where Get throws.
    Engine::SceneObject* Find(std::string_view path) const;
    Engine::SceneObject& Get(std::string_view path) const;
    bool IsShown(std::string_view path) const { return Find(path) != nullptr; }
    bool CanTap(std::string_view path) const;
    bool CanTap(Engine::SceneObject& object) const { return Obstacle(object).empty(); }
    // The objects of all the colliders that a tap would reach now.
    std::vector<Engine::SceneObject*> Tappable() const;
    // Where a tap on the object would land; for one with no collider, where its origin is.
    Engine::Vec2 PointOf(Engine::SceneObject& object) const;
    Engine::Vec2 PointOf(std::string_view path) const { return PointOf(Get(path)); }
    // Of the object's label, or of the first one below it.
    std::string Text(std::string_view path) const;
    // Draws the screen into a PNG file.
    void Shot(const std::string& file);

    // The ids of the effects played so far, oldest first.
    std::vector<std::string>& Sounds() { return sounds; }
    // What the game has logged as errors so far.
    const std::vector<std::string>& LoggedErrors() const { return *loggedErrors; }

private:
    // Why a tap would not reach the object; empty when it would.
    std::string Obstacle(Engine::SceneObject& object) const;

    std::optional<TemporaryFolder> temporaryFolder;
    std::string folder;
    std::optional<Engine::FatalErrors> fatalErrors;
    std::shared_ptr<ScriptedPhone> phone = std::make_shared<ScriptedPhone>();
    std::shared_ptr<ScriptedPublisher> publisher = std::make_shared<ScriptedPublisher>();
    // Shared with the engine's clock and log, which outlive the Driver. The game's worker threads read the clock too.
    std::shared_ptr<std::atomic<Engine::TimeSpan>> sinceEpoch = std::make_shared<std::atomic<Engine::TimeSpan>>();
    std::shared_ptr<std::atomic<double>> sleepless = std::make_shared<std::atomic<double>>();
    std::shared_ptr<std::vector<std::string>> loggedErrors = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> sounds;
    FrameWrapper frameWrapper;
    double secondsSinceFrame = 0;
    Engine::Vec2 finger{0};
    bool running = true;
};
