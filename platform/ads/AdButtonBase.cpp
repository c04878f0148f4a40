/*
 * Keeps a routine that calls SetState at once and then every half second, until its task is
 * stopped.
 */
#include "platform/ads/AdButtonBase.h"

#include "foundation/timing/RoutineUtil.h"
#include "platform/ads/AdsManager.h"

void AdButtonBase::StartCheckState() {
    // Keeps a repeated start from leaving two loops running.
    StopCheckState();
    stateChecker = StartRoutine(CheckState());
}

bool AdButtonBase::IsAvailable() {
    return AdsManager::instance().IsRewardVideoAvailable();
}

Engine::Routine AdButtonBase::CheckState() {
    while (true) {
        SetState();
        co_await Tarnex::RoutineUtil::waitForMilliseconds500;
    }
}
