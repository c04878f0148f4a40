#pragma once

#include <optional>

namespace Engine {
class Label;
class ProgressBar;
} // namespace Engine

// The bank's record in the profile: how many stages got their first perfect clear within a window of a week.
namespace Bank {

bool IsFull();
// Nothing once the window has ended.
std::optional<int> RemainingSeconds();
// Empties it, and begins a new window.
void StartAfresh();

void ShowCount(float count, Engine::Label& label, Engine::ProgressBar& bar);

} // namespace Bank
