/*
 * Offers tour stops for attendance, the star wheel and the daily puzzles. The saves set the day or
 * the progress in the set, and the helpers build on one another: solving and pausing both enter
 * the daily screen first. What comes up with a delay is waited for, so that the stop ends with it
 * in view.
 */
#include "platform/content/TutoManager.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/tour/Tour.h"

namespace {

// The first set is open, and this many of its puzzles are solved.
Save InTheSet(int solved) {
    return Save().AtStage(1, 12).WithCoins(340).WithHints(3).With([solved] {
        UserStorage::DailyPuzzleOpen = true;
        // Dated from the driver's default clock and not the machine's, so the next set lies a day
        // ahead in the game's own time.
        UserStorage::NextDailyPuzzleOpenDate = DriverOptions().clock.AddDays(1).ToShortDateString();
        UserStorage::CurDailyDay = 1;
        // The index counts from 1: with none solved it is 1, with two solved it is 3.
        UserStorage::CurDailyIndex = solved + 1;
    });
}

Save OnDay(int day) {
    return Save().AtStage(1, 12).With([day] {
        UserStorage::PlayDays = day;
        // False on day 1 and true from day 2 on, which separates the first attendance from the
        // later ones.
        TutoManager::SetFirstTimeShowAttendance(day > 1);
    });
}

void EnterDaily(GameDriver& game) {
    game.Manager().ChangeToDailyPuzzle();
    game.WaitForScreen(SceneType::DailyPuzzle);
}

void SolveDaily(GameDriver& game) {
    EnterDaily(game);
    game.SolveStage();
    game.WaitForPopup(PopupType::clearDailyPuzzle);
    game.Wait(1);
}

void PauseDaily(GameDriver& game) {
    EnterDaily(game);
    game.Tap("BtnPause");
}

// Taps as soon as the button can be reached and returns without waiting for the wheel's outcome;
// the caller waits for what it needs.
void StopTheWheel(GameDriver& game) {
    game.Manager().OpenPopup(PopupType::starReward);
    game.TapWhenReady("BtnStop");
}

const TourStops stops{
    {"attendance", OnDay(4), Opening(PopupType::attendance)},
    {"attendance-first", OnDay(1), Opening(PopupType::attendance)},
    {"attendance-claimed", OnDay(5).With([] { UserStorage::AttendanceReward = true; }), Opening(PopupType::attendance)},
    {"starReward", Save().AtStage(1, 12),
     [](GameDriver& game) {
         game.Manager().OpenPopup(PopupType::starReward);
         game.WaitUntilTappable("BtnStop");
     }},
    {"starReward-offer", Save().AtStage(1, 12),
     [](GameDriver& game) {
         StopTheWheel(game);
         game.WaitUntilTappable("starReward/BtnAd");
     }},
    {"DailyPuzzle", InTheSet(0), EnterDaily},
    {"DailyPuzzle-last", InTheSet(2), EnterDaily},
    {"DailyPuzzle-rewardItem", InTheSet(0),
     [](GameDriver& game) {
         EnterDaily(game);
         game.WaitUntilShown("RewardItems/Offer");
         game.Wait(8);
     }},
    {"pauseDailyPuzzle", InTheSet(1), PauseDaily},
    {"clearDailyPuzzle", InTheSet(0), SolveDaily},
    {"clearDailyPuzzle-last", InTheSet(2), SolveDaily},
    {"dailyPuzzleEnter", InTheSet(1), Opening(PopupType::dailyPuzzleEnter)},
};

} // namespace
