#pragma once

#include "shell/menus/MenuSceneBase.h"

namespace Engine {
class Label;
}
class NormalLevelScrollView;
class TabView;
class TravelLevelScrollView;

// The screen that lists the level packs, on a home tab and a travel tab. It always opens on the home tab.
class SceneSelectLevel final : public MenuSceneBase {
public:
    enum class TabType { home, travel };

    SceneType GetSceneType() const override { return SceneType::SelectLevel; }

    void Init() override;
    void Enter() override;
    void Exit() override;

private:
    void DeclareFields(Engine::Fields& fields) override;
    SceneType GetPrevSceneType() const override { return SceneType::title; }
    void OnGameEvent(GameEventType type, const EventParam& param) override;

    void InitTabView();
    void OnClick_Tab(int tabIndex);
    static void SetUnlockedLevelCount(TabType tab, Engine::Label& label);
    void UpdateTravelGuide();

    Engine::Handle<TabView> tabView;
    // Of the tab on show.
    Engine::Handle<Engine::Label> lblUnlockedLevelCount;

    Engine::Handle<Engine::SceneObject> levelTypeHome;
    Engine::Handle<NormalLevelScrollView> normalLevelScrollView;
    Engine::Handle<Engine::Label> lblUnlockedLevelCount_Home;

    Engine::Handle<Engine::SceneObject> levelTypeTravel;
    Engine::Handle<TravelLevelScrollView> travelLevelScrollView;
    Engine::Handle<Engine::Label> lblUnlockedLevelCount_Travel;
    // The hint that a travel pack can be bought.
    Engine::Handle<Engine::SceneObject> widGuideTravel;
};
