#pragma once

#include "engine/input/PointerListener.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace PellanArt {

// The overlay of builds that are not for release. It shows the frame rate and the version, can be dragged out of the
// way, and opens the debug console when tapped.
class DebugEntry final : public Engine::Component, public Engine::DragListener {
public:
    static constexpr std::string_view K_INSTANCE_PATH = "Pellan/DebugRoot";

    // Puts the overlay on screen, in debug mode only.
    static void Init();
    static DebugEntry* Inst() { return instance.Get(); }
    static bool IsDebugMode();
    static void Hide();

    void ShowDebugConsole();

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnGrab() override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnDragEnd() override;

    static inline Engine::Handle<DebugEntry> instance;

    Engine::Handle<Engine::Label> _txtFPS;
    Engine::Handle<Engine::Label> _txtInfo;
    int frameCount = 0;
    float time = 0;
    Engine::Handle<Engine::SceneObject> rootObject;
    bool _onDraging = false;
};

} // namespace PellanArt
