/*
 * Fills the debug console with buttons and switches, most of which write straight to the player's
 * profile in UserStorage. The unlock switches also keep a flag for this run, which is what the
 * console shows. The clock switch has no flag and reads the state of the scene object itself.
 */
#include "shell/settings/DebugOptions.h"

#include "engine/core/Log.h"
#include "engine/host/DebugConsole.h"
#include "engine/scene/Scene.h"
#include "foundation/events/EventBus.h"
#include "platform/bridge/DebugEntry.h"
#include "platform/bridge/GameConfig.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"

namespace DebugOptions {
namespace {

namespace Console = Engine::DebugConsole;

// The read-out of the two clocks, in the main scene.
constexpr std::string_view TIME_TEST = "NTPTimeTest";

bool _allStageOpen = false;
bool _allCat = false;
bool _allItem = false;

// Both references are kept in the console's handlers, so they must name objects that last as long
// as the console does. A flip sets the run's flag first and then the profile.
void AddSwitch(std::string name, bool& shown, const Stored<bool>& stored) {
    Console::AddSwitch(
        "Unlock", std::move(name), [&shown] { return shown; }, [&shown, &stored](bool on) { stored = shown = on; });
}

} // namespace

void AddToConsole() {
    Console::AddButton("Console", "CloseConsole", CloseConsole);
    Console::AddButton("Console", "CloseEntry", CloseEntry);
    Console::AddButton("Progress", "ClearCurStage", ClearCurStage);
    Console::AddButton("Progress", "DayPlusOne", DayPlusOne);
    Console::AddButton("Progress", "ClearAllData", ClearAllData);
    Console::AddButton("Purse", "AddCoins", AddCoins);
    Console::AddButton("Purse", "AddHint", AddHint);
    Console::AddButton("Purse", "SetHintZero", SetHintZero);
    AddSwitch("AllStageOpen", _allStageOpen, UserStorage::AllStageOpen);
    AddSwitch("AllCatOpen", _allCat, UserStorage::AllCat);
    AddSwitch("AllItemsOpen", _allItem, UserStorage::AllItem);
    Console::AddSwitch("Clock", "NTPTimeTest", IsTimeTestShown, ShowTimeTest);
}

bool IsTimeTestShown() {
    // Looked up afresh at each call, so no pointer is kept to an object of the scene. Without the
    // read-out the switch shows off, and flipping it does nothing.
    const Engine::SceneObject* readOut = Engine::Scene::Root().FindNearest(TIME_TEST);
    return readOut && readOut->IsActive();
}

void ShowTimeTest(bool on) {
    if (Engine::SceneObject* readOut = Engine::Scene::Root().FindNearest(TIME_TEST))
        readOut->SetActive(on);
}

void CloseEntry() {
    CloseConsole();
    PellanArt::DebugEntry::Hide();
}

void CloseConsole() {
    Console::Hide();
}

void ClearAllData() {
    UserStorage::Clear();
    Engine::Log::Info("<color=red>--- Clear all user data ---</color>");
}

void ClearCurStage() {
    EventBus::Dispatch(GameEventType::ReqCheatClear);
    CloseConsole();
}

void AddCoins() {
    // The amount comes from the game's configuration, unlike the fixed one of the cheat button in
    // PanelOption.
    UserStorage::Coin += PellanArt::GameConfig::Inst().debugAddCoin;
}

void AddHint() {
    UserStorage::Hint += PellanArt::GameConfig::Inst().debugAddHint;
}

void SetHintZero() {
    UserStorage::Hint = 0;
}

void DayPlusOne() {
    // Worked out before PlusDay is raised, so the stored date follows from the clock as it stood
    // at the click. Year and day of the year go together: from 31 December the day becomes 1 and
    // the year goes up by one.
    const Engine::DateTime tomorrow = TimeUtil::Now().AddDays(1);
    UserStorage::PlusDay += 1;
    UserStorage::RunTimeYear = tomorrow.Year();
    UserStorage::RunTimeDay = tomorrow.DayOfYear();
}

} // namespace DebugOptions
