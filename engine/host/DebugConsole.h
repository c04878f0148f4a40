#pragma once

#include "engine/core/Action.h"

#include <string>

struct SDL_Window;
union SDL_Event;

// The console of builds that are not for release: the log on one tab, and the game's debug options on another.
namespace Engine::DebugConsole {

void AddButton(std::string category, std::string name, Action action);
void AddSwitch(std::string category, std::string name, std::function<bool()> get, std::function<void(bool)> set);

// Starts collecting the log. Until then the console cannot open.
void Init();
void ShowOptions();
void Hide();
bool IsShown();

// For the window. TakeEvent is true for an event that the game must not see; Draw goes over the game's frame.
bool TakeEvent(const SDL_Event& event);
void Draw(SDL_Window* window);
void Shutdown();

} // namespace Engine::DebugConsole
