#pragma once

#include "engine/core/Action.h"

#include <string>

// The console of builds that are not for release: the log on one tab, and the game's debug options on another.
namespace Engine::DebugConsole {

void AddButton(std::string category, std::string name, Action action);
void AddSwitch(std::string category, std::string name, std::function<bool()> get, std::function<void(bool)> set);
void AddNumber(std::string category, std::string name, std::function<int()> get, std::function<void(int)> set);

// Starts collecting the log. Until then the console cannot open.
void Init();
void ShowOptions();
void Hide();
bool IsShown();

} // namespace Engine::DebugConsole
