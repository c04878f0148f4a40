/*
 * A routine announces the time left until the next set over and over and, once the date has
 * passed, opens that set in the profile. The date lives in nextOpenDate while the routine runs and
 * in the profile between runs. TurnOn therefore begins by reading it back.
 */
#include "economy/daily/DailyPuzzleChecker.h"

#include "economy/daily/DailyPuzzleController.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "foundation/events/EventBus.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"

namespace {

const Engine::Registration<DailyPuzzleChecker> registration;

constexpr float CHECK_SECONDS = 0.1f;
constexpr double TEST_INTERVAL_SECONDS = 10;

} // namespace

void DailyPuzzleChecker::DeclareFields(Engine::Fields& fields) {
    fields.Add("test", test);
}

void DailyPuzzleChecker::TurnOn() {
    if (!init)
        return;
    // Stops a routine that is still running, since two of them would each open sets and count the
    // day up.
    TurnOff();
    checker = StartRoutine(Check());
}

Engine::DateTime DailyPuzzleChecker::GetNextOpenDate(Engine::DateTime now) const {
    return test ? now.AddSeconds(TEST_INTERVAL_SECONDS) : TimeUtil::GetTomorrowBegin(now);
}

Engine::DateTime DailyPuzzleChecker::GetNow() {
    return TimeUtil::Now();
}

void DailyPuzzleChecker::OnUpdate() {
    if (Engine::Input::KeyWentDown(Engine::Input::Key::Q))
        nextOpenDate = GetNextOpenDate(GetNow());
}

Engine::Routine DailyPuzzleChecker::Check() {
    // A date that cannot be read counts as today, so that it never locks the player out.
    nextOpenDate = Engine::DateTime::Parse(UserStorage::NextDailyPuzzleOpenDate.Get()).value_or(GetNow().Date());
    while (true) {
        // The countdown and the test below share one reading of the clock, so they cannot disagree
        // within a round.
        const Engine::DateTime now = GetNow();
        EventBus::Dispatch(GameEventType::RemainTimeToNextDailyPuzzleOpen,
                           std::max(0.0f, TimeUtil::Diff(nextOpenDate, now)));
        // Outside test mode, a date of 1 May first looked at on 4 May opens one set and moves the
        // date to 5 May, so the next round finds nothing due.
        if (now > nextOpenDate)
            OpenNextSet(now);
        co_await Engine::Seconds(CHECK_SECONDS);
    }
}

// Puts the index back to the first puzzle even if the last set was left unfinished, so its
// remaining puzzles are dropped.
void DailyPuzzleChecker::OpenNextSet(Engine::DateTime now) {
    UserStorage::DailyPuzzleOpen = true;
    UserStorage::CurDailyDay += 1;
    UserStorage::CurDailyIndex = DailyPuzzleController::DAILY_FIRST_INDEX;
    nextOpenDate = GetNextOpenDate(now);
    UserStorage::NextDailyPuzzleOpenDate = nextOpenDate.ToShortDateString();
}
