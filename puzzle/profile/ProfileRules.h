#pragma once

#include <string>

// The computed defaults and the special writes behind the list in UserStorage. Nothing else calls them.
namespace ProfileRules {

std::string Today();
std::string TimeOfDay();
std::string WeekFromNow();
int ThisYear();
int DayOfYear();
std::string DeviceLanguage();

// Announces the change, then decides whether the decoration guide shows.
void WriteCoin(int coins);
// A rise, however large, counts once towards the bank.
void WriteTotalPerfect(int total);
// Announces the level as counted from 1.
void WriteOpenLevel(int level);
// Opening refills the day's coin videos.
void WriteDailyPuzzleOpen(bool open);
// Falling due makes both of the day's rewards claimable.
void WriteAttendance(bool due);
// These three take effect at once; the language sets how numbers are written too. A language that the texts do not
// have becomes English.
void WriteBgm(bool on);
void WriteSfx(bool on);
void WriteLanguage(std::string code);

} // namespace ProfileRules
