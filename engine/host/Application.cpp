/*
 * Strings the engine's parts together for the owner of the loop and holds the state of the running
 * game. That state is file-wide, so a process has one game at a time. SetFolders has to come
 * before Start, which builds its paths from the folders.
 */
#include "engine/host/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/host/Bridge.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/sound/Sound.h"

#include <algorithm>
#include <filesystem>

namespace Engine::Application {
namespace {

std::string dataFolder;
std::string cacheFolder;
Pacing pacing;
bool quitting = false;
bool isPaused = false;
bool hasFocus = true;
int covers = 0;

void TakeInput() {
    Bridge::DeliverMessages();
    Input::Dispatch();
}

} // namespace

const std::string& DataFolder() {
    return dataFolder;
}

const std::string& CacheFolder() {
    return cacheFolder;
}

void SetFolders(std::string data, std::string cache) {
    dataFolder = std::move(data);
    cacheFolder = std::move(cache);
}

std::string Version() {
    return WHISKERWAY_VERSION;
}

bool IsReleaseBuild() {
    return WHISKERWAY_RELEASE_BUILD;
}

void Start(const std::string& firstScene) {
    // The preferences lock the folder, so they come first: a second copy must not write to the first one's log.
    Preferences::Open(dataFolder);
    Log::OpenFile(dataFolder + "/game.log");
    Log::Info("Starting version " + Version());

    // The game can be played without its cache; whatever writes there reports its own failure.
    std::error_code ignored;
    std::filesystem::create_directories(cacheFolder, ignored);

    // Clears what an earlier run in this process may have left. The pause and focus flags keep
    // their values.
    quitting = false;
    covers = 0;
    Scene::Load(firstScene);
}

void RunFrame(double realSeconds, const Action& draw) {
    Scene::RunFrame(realSeconds, TakeInput, draw);
    Sound::Update();
    Preferences::Commit();
}

void Stop() {
    // The scene hears of the quit while its objects still exist, and the preferences close last,
    // so they are still open during both steps before.
    Scene::NotifyQuit();
    Scene::Clear();
    Preferences::Close();
}

void Quit() {
    quitting = true;
}

bool IsQuitting() {
    return quitting;
}

void SetPaused(bool paused) {
    // A repeated call with the same value does nothing, so the scene is told of each change once.
    if (std::exchange(isPaused, paused) == paused)
        return;
    Sound::Suspend(paused);
    Scene::NotifyPause(paused);
    // No frame runs during a pause to commit what the scene has just stored in answer to it.
    Preferences::Commit();
}

bool IsPaused() {
    return isPaused;
}

bool HasFocus() {
    return hasFocus && covers == 0;
}

void SetFocus(bool focused) {
    hasFocus = focused;
}

void AddCover() {
    ++covers;
}

void RemoveCover() {
    // A surplus call stops at 0; a negative count would swallow the next cover.
    covers = std::max(covers - 1, 0);
}

Pacing& GetPacing() {
    return pacing;
}

} // namespace Engine::Application
