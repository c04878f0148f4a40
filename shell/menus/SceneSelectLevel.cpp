/*
 * Lists the packs on two tabs and keeps the counts of open packs up to date. Init prepares both
 * lists and the tab bar; Enter sets the count of each tab and selects the home tab through the tab
 * bar, whose click handler fills the chosen list, and Exit empties both. An unlock event renews
 * the counts and the travel hint but leaves the lists alone.
 */
#include "shell/menus/SceneSelectLevel.h"

#include "economy/packs/LevelPacks.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "foundation/settings/Constants.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/manager/GameManager.h"
#include "shell/menus/LevelScrollView.h"
#include "shell/widgets/TabView.h"

static const Engine::Registration<SceneSelectLevel> registration;

void SceneSelectLevel::DeclareFields(Engine::Fields& fields) {
    MenuSceneBase::DeclareFields(fields);
    fields.Add("tabView", tabView);
    fields.Add("lblUnlockedLevelCount", lblUnlockedLevelCount);
    fields.Add("levelTypeHome", levelTypeHome);
    fields.Add("normalLevelScrollView", normalLevelScrollView);
    fields.Add("lblUnlockedLevelCount_Home", lblUnlockedLevelCount_Home);
    fields.Add("levelTypeTravel", levelTypeTravel);
    fields.Add("travelLevelScrollView", travelLevelScrollView);
    fields.Add("lblUnlockedLevelCount_Travel", lblUnlockedLevelCount_Travel);
    fields.Add("widGuideTravel", widGuideTravel);
}

void SceneSelectLevel::Init() {
    MenuSceneBase::Init();
    normalLevelScrollView->Init();
    travelLevelScrollView->Init();
    InitTabView();
}

void SceneSelectLevel::InitTabView() {
    tabView->Init();
    // The handler must be in place before Enter clicks the home tab, because it is what fills a
    // list.
    tabView->onClickTab = [this](int tabIndex) { OnClick_Tab(tabIndex); };
}

void SceneSelectLevel::Enter() {
    MenuSceneBase::Enter();
    SetUnlockedLevelCount(TabType::home, *lblUnlockedLevelCount_Home);
    SetUnlockedLevelCount(TabType::travel, *lblUnlockedLevelCount_Travel);
    tabView->Click_Tab(static_cast<int>(TabType::home));
    AnnounceEntered();
    UpdateTravelGuide();
}

void SceneSelectLevel::Exit() {
    MenuSceneBase::Exit();
    // Both lists are cleared whichever tab is on show, since the player may have filled each of
    // them by switching.
    normalLevelScrollView->Clear();
    travelLevelScrollView->Clear();
}

void SceneSelectLevel::OnClick_Tab(int tabIndex) {
    const bool isHome = tabIndex == static_cast<int>(TabType::home);
    levelTypeHome->SetActive(isHome);
    levelTypeTravel->SetActive(!isHome);
    // Only the chosen list is filled, and again at each click, so its records are built from the
    // pack table as it stands then.
    if (isHome)
        normalLevelScrollView->SetDatas();
    else
        travelLevelScrollView->SetDatas();
    SetUnlockedLevelCount(isHome ? TabType::home : TabType::travel, *lblUnlockedLevelCount);
}

void SceneSelectLevel::OnGameEvent(GameEventType type, const EventParam& param) {
    // Other events are turned away before the parameter is read as a pack id.
    if (type != GameEventType::OnUnlockLevel)
        return;
    const bool isTravel = LevelPacks::IsTravel(param.As<int>());
    const TabType tab = isTravel ? TabType::travel : TabType::home;
    SetUnlockedLevelCount(tab, *lblUnlockedLevelCount);
    SetUnlockedLevelCount(tab, isTravel ? *lblUnlockedLevelCount_Travel : *lblUnlockedLevelCount_Home);
    UpdateTravelGuide();
}

void SceneSelectLevel::SetUnlockedLevelCount(TabType tab, Engine::Label& label) {
    const GameManager& manager = *GameManager::instance;
    const bool isHome = tab == TabType::home;
    const int open =
        manager.GetUnlockedLevelCount(isHome ? Constants::LEVEL_TYPE_NORMAL : Constants::LEVEL_TYPE_TRAVEL);
    // The total is the same limit that the tab's list uses, not the size of the pack table: 3 open
    // home packs with a limit of 20 read "3/20".
    label.SetText(fmt::format("{}/{}", open, isHome ? manager.PuzzleCountHome() : manager.PuzzleCountTravel()));
}

void SceneSelectLevel::UpdateTravelGuide() {
    // Asked anew on entering and after each unlock, so the hint goes once no travel pack is left
    // that can be bought.
    widGuideTravel->SetActive(TableLevelPack::instance().HasBuyableTravelLevel());
}
