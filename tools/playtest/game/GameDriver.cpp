/*
 * Starts the game from a save and brings it to a settled title, then offers waits that tests build
 * on. The constructor sets up the network, the time servers and the save before the first frame,
 * and Launch then runs the frames. The waits go through WaitUntil with a condition and the words
 * that describe it, and most of them end only when the screen is no longer blocked.
 */
#include "tools/playtest/game/GameDriver.h"

#include "engine/core/Resources.h"
#include "puzzle/time/NtpDateTime.h"
#include "shell/framework/PopupControl.h"
#include "shell/manager/GameManager.h"

#include <fmt/ranges.h>

#include <thread>

using namespace std::chrono_literals;

static constexpr std::string_view CONSENT_BUTTON = "Agreement/BtnYes";

GameDriver::GameDriver(const Save& save, const GameOptions& options) : Driver(options.driver) {
    static bool hasRun = false;
    // The flag is set before anything else can fail, so a driver whose start-up throws has used up
    // the process too.
    if (std::exchange(hasRun, true))
        throw Engine::Error("the game runs only once in a process: run the tests through ctest, or one at a time");
    Phone().online = options.online;
    std::vector<std::string> servers = options.timeServers;
    // The loopback server goes to the front of the list, ahead of the test's own.
    if (options.trustedTime)
        servers.insert(servers.begin(), timeServer.emplace().Address());
    Engine::Resources::Provide(
        "Settings/TimeServers.xml",
        fmt::format(R"(<TimeServers requestTimeout="3" china="{0}" elsewhere="{0}"/>)", fmt::join(servers, ",")));
    save.Apply();
    if (options.launch)
        Launch();
}

void GameDriver::Launch() {
    Step();
    // The reply comes from another thread, in real time. Waiting for it between frames keeps the run repeatable.
    for (int tries = 0; timeServer && Phone().online && !NtpDateTime::instance().DateSynchronized(); ++tries) {
        // A hundred tries of 20 ms give the reply about two seconds of real time.
        if (tries == 100)
            throw Engine::Error("the loopback time server did not answer");
        std::this_thread::sleep_for(20ms);
        Step();
    }
    // A save that has already consented goes straight to the main scene, so either one ends the
    // wait.
    WaitUntil([this] { return GameManager::instance || CanTap(CONSENT_BUTTON); }, "the end of the splash");
    if (!GameManager::instance)
        Tap(CONSENT_BUTTON);
    WaitUntil([] { return static_cast<bool>(GameManager::instance); }, "the main scene");
    Settle();
}

// Valid only once the main scene has made its manager. Screen, TopPopup and IsOpen test for it
// first and so can be asked during the splash.
GameManager& GameDriver::Manager() const {
    return *GameManager::instance;
}

PopupControl& GameDriver::Popups() const {
    return Get("Popups").Get<PopupControl>();
}

SceneType GameDriver::Screen() const {
    return GameManager::instance ? Manager().GetCurSceneType() : SceneType::none;
}

PopupType GameDriver::TopPopup() const {
    return GameManager::instance ? Manager().GetTopPopupType() : PopupType::none;
}

bool GameDriver::IsOpen(PopupType type) const {
    return GameManager::instance && Manager().GetOpeningPopup(type);
}

void GameDriver::Settle() {
    WaitUntil([this] { return !Manager().IsScreenBlocked(); }, "the screen to be free");
}

void GameDriver::WaitForScreen(SceneType type) {
    WaitUntil([&] { return Screen() == type; }, fmt::format("the screen {}", NameOf(type)));
    Settle();
}

void GameDriver::WaitForPopup(PopupType type) {
    // Both halves must hold in the same check, as a popup can be on top while the screen is still
    // blocked.
    WaitUntil([&] { return TopPopup() == type && !Manager().IsScreenBlocked(); },
              fmt::format("the popup {}", NameOf(type)));
}

void GameDriver::TapWhenReady(std::string_view path, double limitSeconds) {
    WaitUntilTappable(path, limitSeconds);
    Tap(path);
}
