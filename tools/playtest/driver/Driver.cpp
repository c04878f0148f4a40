/*
 * Runs the engine frame by frame on clocks of its own and feeds it scripted input. All time goes
 * through Step, which moves the wall clock, the sleepless clock and the time owed to the next
 * frame, and then runs the frame unless the game is paused. The finger's methods hand an event to
 * Input and then step, so that a frame gets to see it. Finding, checking and tapping share one
 * path: a name path becomes an object, its collider gives a point, and Obstacle tells whether a
 * tap there would reach it.
 */
#include "tools/playtest/driver/Driver.h"

#include "desktop/SystemCard.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/host/Application.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/sound/Sound.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

using namespace Engine;

namespace {

int FramesIn(double seconds) {
    // Rounds up, so 0.02 s becomes 2 frames. The small subtraction keeps a quotient that rounding
    // has left a hair above 15 from becoming 16.
    return static_cast<int>(std::ceil(seconds / Driver::FRAME_SECONDS - 1e-4));
}

// Breadth first, so that the nearest match wins.
SceneObject* FindBelow(SceneObject& top, std::span<const std::string_view> names, Search search) {
    // No names are left, so the object that matched the last one is the answer.
    if (names.empty())
        return &top;
    std::vector<SceneObject*> queue = top.Children();
    // Goes by index, because the insert below grows the queue and would invalidate iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        SceneObject& object = *queue[next];
        // Skips the children as well, so nothing below an inactive object is found.
        if (search == Search::Active && !object.IsActive())
            continue;
        // A match that lacks the rest of the path does not end the search: for "A/B", an A without
        // a B is passed over and the next A is tried.
        if (object.Name() == names.front()) {
            if (SceneObject* match = FindBelow(object, names.subspan(1), search))
                return match;
        }
        queue.insert(queue.end(), object.Children().begin(), object.Children().end());
    }
    return nullptr;
}

SceneObject* FindInScene(std::string_view path, Search search) {
    const std::vector<std::string_view> names = Words(path, '/');
    return names.empty() ? nullptr : FindBelow(Scene::Root(), names, search);
}

Vec2 OnScreen(const SceneObject& object, Vec2 worldPoint) {
    return (object.GetLayer() == Layer::UI ? Camera::Ui() : Camera::Main()).WorldToScreen(worldPoint);
}

} // namespace

// The initialiser of folder fills temporaryFolder, so temporaryFolder must stay declared before
// folder in the class.
Driver::Driver(const DriverOptions& options)
    : folder(options.folder.empty() ? temporaryFolder.emplace().Path() : options.folder), fatalErrors(std::in_place) {
    // The zone comes before SetClock, which converts a local time to universal time.
    setenv("TZ", options.timeZone.c_str(), true);
    SetClock(options.clock);
    Time::ReplaceWallClock([span = sinceEpoch] { return Time::Instant(span->load()); });
    Time::ReplaceSleeplessClock([seconds = sleepless] { return seconds->load(); });
    Random::Seed(options.seed);
    Screen::SetWindowSize(options.screen.width, options.screen.height);

    ScriptedPhone::InstallWithAndroidClasses(phone);
    Desktop::Publisher::Install(publisher);
    Log::AddListener(Log::Threads::Main, [errors = loggedErrors](const std::string& message, auto&, Log::Type type) {
        if (type != Log::Type::Log && type != Log::Type::Warning)
            errors->push_back(message);
    });

    // Folders, clocks, seed, screen and phone are all in place before Start, so the game meets
    // none of the real ones while it starts.
    Application::SetFolders(folder, folder + "/cache");
    Application::Start(options.firstScene);
    Sound::SetListener([this](const std::string& id) { sounds.push_back(id); });
}

Driver::~Driver() {
    // The order matters. Quit runs under Guard, since an exception must not leave a destructor,
    // and the sound listener, which holds this, is removed only after the game has stopped.
    fatalErrors.reset();
    Guard([this] { Quit(); });
    Sound::SetListener(nullptr);
    Renderer::Shutdown();
}

void Driver::Quit() {
    // running is cleared before Stop, so the destructor does not stop the game again after a Quit
    // that threw.
    if (std::exchange(running, false))
        Application::Stop();
}

void Driver::Step(int frames) {
    if (!running)
        throw Error("the game has ended");
    const auto pass = [this](int count) {
        JumpClock(count * FromSeconds(FRAME_SECONDS));
        *sleepless = *sleepless + count * FRAME_SECONDS;
        secondsSinceFrame += count * FRAME_SECONDS;
    };
    // The time owed is taken when the frame really runs. If a wrapper does not run it, the time
    // stays and goes to the next frame.
    const Action runFrame = [this] { Application::RunFrame(std::exchange(secondsSinceFrame, 0)); };
    for (; frames > 0 && !Application::IsPaused(); --frames) {
        pass(1);
        frameWrapper ? frameWrapper(runFrame) : runFrame();
    }
    // Frames left over by a pause pass as time alone. Wait(2) while paused moves the clocks on by
    // 2 s, and the frame in Resume is then handed 2 s and a sixtieth.
    pass(frames);
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame, and a limit of 0 still tests it once.
    for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            throw Error("waited {} s in vain for {}", limitSeconds, what);
        Step();
    }
}

void Driver::WaitUntilShown(std::string_view path, double limitSeconds) {
    WaitUntil([&] { return IsShown(path); }, fmt::format("{} to show", path), limitSeconds);
}

void Driver::WaitUntilHidden(std::string_view path, double limitSeconds) {
    WaitUntil([&] { return !IsShown(path); }, fmt::format("{} to go", path), limitSeconds);
}

void Driver::WaitUntilTappable(std::string_view path, double limitSeconds) {
    for (int framesLeft = FramesIn(limitSeconds); framesLeft > 0 && !CanTap(path); --framesLeft)
        Step();
    // Get throws its own error if the object is still missing or hidden; otherwise the message
    // names what is in the way.
    if (const std::string obstacle = Obstacle(Get(path)); !obstacle.empty())
        throw Error("waited {} s in vain to tap {}: {}", limitSeconds, path, obstacle);
}

void Driver::SetClock(DateTime localTime) {
    *sinceEpoch = localTime.ToUniversalTime() - DateTime::UnixEpoch();
}

void Driver::JumpClock(TimeSpan span) {
    *sinceEpoch = sinceEpoch->load() + span;
}

void Driver::Pause() {
    Application::SetFocus(false);
    Application::SetPaused(true);
}

void Driver::Resume() {
    Application::SetPaused(false);
    Application::SetFocus(true);
    Step();
}

void Driver::Sleep(double seconds) {
    // secondsSinceFrame is left alone here, which is the whole difference from Stall.
    JumpClock(FromSeconds(seconds));
    *sleepless = *sleepless + seconds;
}

void Driver::Stall(double seconds) {
    Sleep(seconds);
    secondsSinceFrame += seconds;
    Step();
}

void Driver::Tap(std::string_view path) {
    Tap(Get(path));
}

void Driver::Tap(SceneObject& object) {
    if (const std::string obstacle = Obstacle(object); !obstacle.empty())
        throw Error("cannot tap {}: {}", object.Path(), obstacle);
    TapAt(PointOf(object));
}

void Driver::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Press(Vec2 point) {
    finger = point;
    Input::FeedPointerDown(finger);
    Step();
}

void Driver::MoveTo(Vec2 point, double seconds) {
    for (int framesLeft = std::max(FramesIn(seconds), 1); framesLeft > 0; --framesLeft) {
        // Dividing by the frames left gives even steps and ends exactly on the point: from 0 to 12
        // in 3 frames, it moves a third of 12, half of 8, then all of 4.
        finger = glm::mix(finger, point, 1.0f / static_cast<float>(framesLeft));
        Input::FeedPointerMove(finger);
        Step();
    }
}

void Driver::Release() {
    Input::FeedPointerUp(finger);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Driver::TurnWheel(Vec2 point, float notches) {
    MoveTo(point);
    Input::FeedWheel(notches);
    Step();
}

void Driver::Back() {
    // A system card in front takes the key first, and the game then does not get it.
    if (!Desktop::SystemCard::TakeBackKey())
        Input::FeedKey(Input::Key::Back);
    Step();
}

SceneObject* Driver::Find(std::string_view path) const {
    return FindInScene(path, Search::Active);
}

SceneObject& Driver::Get(std::string_view path) const {
    if (SceneObject* object = Find(path))
        return *object;
    // A second search that includes inactive objects, only to tell a hidden object from a missing
    // one in the message.
    if (const SceneObject* hidden = FindInScene(path, Search::All))
        throw Error("{} is hidden", hidden->Path());
    throw Error("there is no {} in the scene {}", path, Scene::Name());
}

bool Driver::CanTap(std::string_view path) const {
    SceneObject* object = Find(path);
    return object && Obstacle(*object).empty();
}

std::vector<SceneObject*> Driver::Tappable() const {
    std::vector<SceneObject*> objects;
    for (const BoxCollider* collider : Scene::FindAll<BoxCollider>()) {
        if (Obstacle(collider->Object()).empty())
            objects.push_back(&collider->Object());
    }
    return objects;
}

Vec2 Driver::PointOf(SceneObject& object) const {
    const auto* collider = object.FindBelow<BoxCollider>();
    return collider ? OnScreen(collider->Object(), collider->WorldBounds().Center())
                    : OnScreen(object, object.Position());
}

std::string Driver::Text(std::string_view path) const {
    return Get(path).GetBelow<Label>().Text();
}

void Driver::Shot(const std::string& file) {
    Files::Replace(file, Renderer::Capture().EncodePng());
}

std::string Driver::Obstacle(SceneObject& object) const {
    if (!object.IsActiveInHierarchy())
        return "it is hidden";
    const auto* collider = object.FindBelow<BoxCollider>();
    if (!collider || !collider->IsLive())
        return "it has no collider that is switched on";
    const Vec2 point = PointOf(object);
    if (!Rect{Vec2(0), Screen::Size()}.Contains(point))
        return "it is off the screen";
    // Only the one point is tried, so a collider over the middle blocks the object even if its
    // edges are free. PointOf finds the collider the same way, so both mean the same one.
    const BoxCollider* hit = BoxCollider::Pick(point);
    if (hit == collider)
        return "";
    return hit ? fmt::format("{} is in the way", hit->Object().Path()) : "it is clipped away, or has no size";
}
