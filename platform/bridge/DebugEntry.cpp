/*
 * Puts the debug overlay on screen and runs it. Init instantiates the template in debug mode, and
 * OnCreated claims the shared handle, keeps the root object across scenes and sets up the console.
 * From then on OnUpdate refreshes the frame rate, and the pointer notices move the overlay or open
 * the console.
 */
#include "platform/bridge/DebugEntry.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/host/Application.h"
#include "engine/host/DebugConsole.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "platform/bridge/GameConfig.h"
#include "shell/settings/DebugOptions.h"

namespace PellanArt {
namespace {

const Engine::Registration<DebugEntry> registration;

constexpr int TARGET_FRAME_RATE = 60;
constexpr float SAMPLE_SECONDS = 1;

// The lower bounds differ in kind: 30 itself is green, but 15 itself is red, and only what lies
// between is yellow.
Engine::Color ColorOfRate(float fps) {
    constexpr Engine::Color GREEN{0, 1, 0};
    constexpr Engine::Color YELLOW{1, 1, 0};
    constexpr Engine::Color RED{1, 0, 0};
    if (fps >= 30)
        return GREEN;
    return fps > 15 ? YELLOW : RED;
}

} // namespace

void DebugEntry::Init() {
    const Engine::Template overlay{std::string(K_INSTANCE_PATH)};
    if (IsDebugMode() && overlay.Exists())
        overlay.Instantiate().SetName("DebugRoot");
}

bool DebugEntry::IsDebugMode() {
    return GameConfig::Inst().IsDebugMode();
}

void DebugEntry::Hide() {
    if (instance)
        instance->rootObject->Hide();
    else
        Engine::Log::Info("There is no debug overlay to hide");
}

void DebugEntry::ShowDebugConsole() {
    Engine::DebugConsole::ShowOptions();
}

void DebugEntry::DeclareFields(Engine::Fields& fields) {
    fields.Add("_txtFPS", _txtFPS);
    fields.Add("_txtInfo", _txtInfo);
}

void DebugEntry::OnCreated() {
    if (instance)
        return;
    instance = this;
    // The component may sit on a child, so the parent, where there is one, is what gets kept,
    // hidden or destroyed.
    rootObject = Object().Parent() ? Object().Parent() : &Object();
    // Init tests this too, but an overlay that came into a scene some other way passes only
    // through here.
    if (!IsDebugMode()) {
        rootObject->Destroy();
        return;
    }
    rootObject->KeepAcrossScenes();
    Engine::Application::GetPacing().targetFrameRate = TARGET_FRAME_RATE;
    Engine::DebugConsole::Init();
    DebugOptions::AddToConsole();
}

void DebugEntry::OnStarted() {
    _txtInfo->SetText("ver: " + Engine::Application::Version());
}

void DebugEntry::OnUpdate() {
    ++frameCount;
    time += Engine::Time::RealDelta();
    if (time < SAMPLE_SECONDS)
        return;

    // The span is a second or slightly more, so the count is divided by it: 62 frames in 1.03
    // seconds give 60.19, shown as 60.
    const float fps = static_cast<float>(frameCount) / time;
    _txtFPS->SetText(fmt::format("FPS:{}", static_cast<int>(fps)));
    _txtFPS->color = ColorOfRate(fps);
    frameCount = 0;
    time = 0;
}

void DebugEntry::OnGrab() {
    _onDraging = false;
}

void DebugEntry::OnDrag(const Engine::PointerEvent& event) {
    _onDraging = true;
    Object().SetPosition(Engine::Camera::Ui().ScreenToWorld(event.position));
}

void DebugEntry::OnDragEnd() {
    // OnGrab clears the flag and OnDrag sets it, so a release with no movement since the grab
    // counts as a tap.
    if (!_onDraging)
        ShowDebugConsole();
}

} // namespace PellanArt
