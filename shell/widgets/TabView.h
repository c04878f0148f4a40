#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiButton;
}

class TabView;

// One tab of a strip, and the objects that show only while it is selected.
class TabBTN : public Engine::Component {
public:
    struct TabInfo {
        // The first shows while the tab is not selected, the second while it is.
        Engine::Handle<Engine::UiButton> tabButton;
        Engine::Handle<Engine::SceneObject> pressedTabObject;
        std::vector<Engine::Handle<Engine::SceneObject>> contents;
    };

    virtual void Init(TabView& tabView, int tabIndex);
    virtual void SetState(bool clicked);

    void OnClick_Tab();

    void DeclareFields(Engine::Fields& fields) override;

private:
    TabInfo info;
    Engine::Handle<TabView> tabView;
    int tabIndex = 0;
};

// A strip of tabs. Its host calls Init, sets onClickTab, and selects the first tab to show with Click_Tab; until then
// every tab looks selected.
class TabView final : public Engine::Component {
public:
    // Runs for every Click_Tab, even on the tab that is selected already.
    std::function<void(int tabIndex)> onClickTab;

    void Init();
    void Click_Tab(int tabIndex);

    void DeclareFields(Engine::Fields& fields) override;

private:
    std::vector<Engine::Handle<TabBTN>> tabBtns;
};
