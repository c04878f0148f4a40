#pragma once

#include "engine/core/Log.h"

#include <vector>

// What holds for the whole process: the engine's settings, the fonts of the language, and the watch on the error log.
namespace G {

// Whether the screen is taller than 2:1.
inline bool isGalaxyS8 = false;
inline bool isIphoneX = false;
inline bool isIpad = false;

// Only the first call of a process does anything.
void InitEngineSetting();
void InitEngineSetting_Mobile();
void InitEngineSetting_Mobile_Android();
void InitEngineSetting_Mobile_iOS();

// Points the header font and the normal font at those of the language. Labels follow at once.
void SetupFonts(std::string_view language);

// Passes errors about a stale touch to the developer's analytics, unless the same one is among the last ten.
// Any thread may call these two.
void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, Engine::Log::Type type);
// Those last ten, oldest first.
std::vector<std::string> Logs();

} // namespace G
