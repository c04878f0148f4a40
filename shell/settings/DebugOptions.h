#pragma once

// The cheats and repairs that the debug console offers, in builds that are not for release.
namespace DebugOptions {

// Lists them all in the console. Its three switches start off in every run, whatever is stored.
void AddToConsole();

// Hides the overlay as well, until the next start.
void CloseEntry();
void CloseConsole();
// The next start is that of a fresh install.
void ClearAllData();
void ClearCurStage();
void AddCoins();
void AddHint();
void SetHintZero();
// The device's time beside the trusted time, over every screen of the main scene.
bool IsTimeTestShown();
void ShowTimeTest(bool on);
// Moves the run date off today, which the day-change watcher takes for a new day.
void DayPlusOne();

} // namespace DebugOptions
