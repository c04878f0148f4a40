// The game manager's part in the daily puzzles.
#include "shell/manager/GameManager.h"

#include "economy/daily/DailyPuzzleChecker.h"

void GameManager::TurnDailyPuzzle(bool on) {
    if (on)
        dailyPuzzleChecker->TurnOn();
    else
        dailyPuzzleChecker->TurnOff();
}
