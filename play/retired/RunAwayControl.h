#pragma once

#include "engine/core/DateTime.h"
#include "foundation/events/EventBus.h"
#include "foundation/singleton/SingletonMB.h"

// Lowers the mood of some of the player's cats as time passes, until they run away; decorating a cat raises it.
// Retired: nothing initialises it.
class RunAwayControl final : public SingletonMB<RunAwayControl> {
public:
    void Init();

    static bool IsTimeToMinusCatFeel();
    static Engine::DateTime GetCatFeelCheckStartDate();

private:
    static constexpr int FEEL_MINUS = 10;
    static constexpr int FEEL_ADD = 10;
    // In seconds.
    static constexpr int MINUS_CHECK_TIME = 2;

    void OnGameEvent(GameEventType type, const EventParam& param);
    static Engine::Routine WatchCatFeel();
    static void MinusFeelOfSomeCats();
};
