#pragma once

#include "engine/ui/Label.h"

// A label whose number counts up or down to a target.
// Fields: lblNumber.
class NumberPlusActor final : public Engine::Component {
public:
    static constexpr float DEFAULT_DURATION = 0.8f;
    // How long the count rests on a pause number.
    static constexpr float DELAY = 0.5f;

    void Init(double value);
    // Changes the label alone; a count goes on from where it was.
    void SetNumberDirectly(double value);

    // Adds to the target, and counts there from the number shown. A count under way is dropped with its callback.
    void Plus(double amount, Action onEnd = {}) { Plus(amount, DEFAULT_DURATION, std::move(onEnd)); }
    void Plus(double amount, float duration, Action onEnd) { Plus(amount, duration, {}, std::move(onEnd)); }
    void Plus(double amount, float duration, std::vector<int> pauseNumbers, Action onEnd);
    // The callback never runs.
    void Stop() { routineUpdateNumber.Stop(); }

    double GetCurNumber() const { return cur; }
    double GetTargetNumber() const { return to; }

    void DeclareFields(Engine::Fields& fields) override;

private:
    Engine::Routine UpdateNumber(float duration, std::vector<int> pauseNumbers, Action onEnd);

    Engine::Handle<Engine::Label> lblNumber;
    double to = 0;
    double cur = 0;
    Engine::Task routineUpdateNumber;
};
