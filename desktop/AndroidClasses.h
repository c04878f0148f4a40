#pragma once

#include "engine/host/Bridge.h"

namespace Desktop {

// What calls on the Android classes come to in the end.
struct AndroidEffects {
    std::function<void(const std::string& text)> setClipboard;
    // The intent has the fields "action", "data" (its URI as a text), "category" and "flags".
    std::function<void(const Engine::Bridge::Object& intent)> startActivity;
};

// Puts on the bridge as much of Android as the game calls: the current activity, its package manager and clipboard,
// ClipData, Uri and Intent. The game is the one package installed.
void RegisterAndroidClasses(const AndroidEffects& effects);

} // namespace Desktop
