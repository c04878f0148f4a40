/*
 * Adds a UI camera 720 units wide to the empty scene and keeps its object as the root `ui`.
 * BuildUi() hangs objects below that root, and Named() looks them up from there.
 */
#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Localization.h"
#include "tests/support/SceneTest.h"

// A test on a screen of the design size, so that one unit of the UI is one pixel.
class ScreenTest : public SceneTest {
protected:
    ScreenTest() {
        Engine::Localization::SetLanguage("en");
        ui = Build(R"(<Object layer="UI"><Camera layer="UI" width="720"/></Object>)");
    }
    ~ScreenTest() override {
        Engine::Renderer::Shutdown();
        // The constructor sets no window size, so the next test relies on this one being put back
        // after a resize.
        Engine::Screen::SetWindowSize(Engine::Screen::DESIGN_WIDTH, Engine::Screen::DESIGN_HEIGHT);
    }

    Engine::SceneObject& BuildUi(std::string_view objects) {
        return Build(fmt::format(R"(<Object layer="UI">{}</Object>)", objects), ui.Get());
    }

    Engine::SceneObject& Named(std::string_view name) { return *Engine::Handle(ui->FindNearest(name)); }
    template <class T>
    T& Named(std::string_view name) {
        return Named(name).Get<T>();
    }

    // UI points count from the centre of the screen and pixels from a corner: (0, 0) becomes half
    // the screen's size.
    static Engine::Vec2 OnScreen(Engine::Vec2 uiPoint) { return uiPoint + Engine::Screen::Size() / 2.0f; }

    Engine::Handle<Engine::SceneObject> ui;
};
