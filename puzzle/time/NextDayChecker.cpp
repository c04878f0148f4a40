/*
 * Compares the stored run date with TimeUtil's at start and then from an endless routine.
 */
#include "puzzle/time/NextDayChecker.h"

#include "foundation/events/EventBus.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/NtpDateTime.h"
#include "puzzle/time/TimeUtil.h"

void NextDayChecker::Init() {
    Check();
    StartRoutine(Watch());
}

void NextDayChecker::Check() {
    // Synchronisation is tested first because TimeUtil falls back on the device's clock without
    // it.
    if (NtpDateTime::instance().DateSynchronized() &&
        !TimeUtil::IsToday(UserStorage::RunTimeYear, UserStorage::RunTimeDay))
        EventBus::Dispatch(GameEventType::NextDay);
}

Engine::Routine NextDayChecker::Watch() {
    while (true) {
        Check();
        co_await Engine::Seconds(1);
    }
}
