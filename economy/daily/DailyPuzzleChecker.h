#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

// Opens the next set of daily puzzles once its date has come, and announces the time left until then. It watches only
// while the title is shown, so a set never changes under a player who is in it. Each opening is one day further in the
// puzzle database, however many days have passed.
class DailyPuzzleChecker final : public Engine::Component {
public:
    void Init() { init = true; }
    // Does nothing before Init.
    void TurnOn();
    void TurnOff() { checker.Stop(); }

    Engine::DateTime GetNextOpenDate(Engine::DateTime now) const;
    static Engine::DateTime GetNow();

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnUpdate() override;

    Engine::Routine Check();
    void OpenNextSet(Engine::DateTime now);

    // Sets follow one another by seconds instead of days.
    bool test = false;
    bool init = false;
    Engine::Task checker;
    Engine::DateTime nextOpenDate;
};
