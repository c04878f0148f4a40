#pragma once

#include "engine/core/Action.h"

#include <string>

// The running game as the engine sees it. Whoever owns the loop (the desktop, or a headless run) calls Start, then
// RunFrame again and again, then Stop.
namespace Engine::Application {

// The persistent-data folder and the temporary cache folder. The package's own is Resources::Folder.
const std::string& DataFolder();
const std::string& CacheFolder();
void SetFolders(std::string data, std::string cache);

std::string Version();
// False in the build that has the debug overlay and the cheat keys.
bool IsReleaseBuild();

// Opens the log and the preferences in the data folder, and asks for the first scene. Throws Error.
void Start(const std::string& firstScene);
// Input, the scene's frame, sound, and the commit of the preferences. `draw` runs after the late updates.
void RunFrame(double realSeconds, const Action& draw = {});
void Stop();

// Ends the loop after this frame.
void Quit();
bool IsQuitting();

// No frames run while the game is paused.
void SetPaused(bool paused);
bool IsPaused();
// The window's focus, which the game also lacks while a screen of the phone's own (a video, a system dialog) stands in
// front of it.
bool HasFocus();
void SetFocus(bool focused);
void AddCover();
void RemoveCover();

// What the game asks of the loop's owner.
struct Pacing {
    int targetFrameRate = 60;
    bool verticalSync = false;
    // False leaves the screen's sleep to the system's setting.
    bool keepScreenAwake = false;
};
Pacing& GetPacing();

} // namespace Engine::Application
