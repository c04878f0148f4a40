/*
 * Moves a shown number towards a target a step per frame. Plus shifts the target and restarts the
 * count, so calls in quick succession add up: from 100, plus 10 and then plus 5 ends at 115.
 */
#include "play/coins/NumberPlusActor.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "foundation/math/NumericExtension.h"

#include <algorithm>
#include <cmath>

static const Engine::Registration<NumberPlusActor> registration;

void NumberPlusActor::Init(double value) {
    to = cur = value;
    SetNumberDirectly(value);
}

void NumberPlusActor::SetNumberDirectly(double value) {
    Tarnex::NumericExtension::ShowNumber(*lblNumber, static_cast<int>(std::lrint(value)));
}

void NumberPlusActor::Plus(double amount, float duration, std::vector<int> pauseNumbers, Action onEnd) {
    Stop();
    to += amount;
    // A count that is over at once may start the next from its callback, and that one must stay stoppable.
    const Engine::Task count = StartRoutine(UpdateNumber(duration, std::move(pauseNumbers), std::move(onEnd)));
    if (count.IsRunning())
        routineUpdateNumber = count;
}

void NumberPlusActor::DeclareFields(Engine::Fields& fields) {
    fields.Add("lblNumber", lblNumber);
}

Engine::Routine NumberPlusActor::UpdateNumber(float duration, std::vector<int> pauseNumbers, Action onEnd) {
    const float frameTime = Engine::Time::Delta();
    // Fixed from the frame time at the start: 50 to go in 0.8 seconds at 0.016 per frame makes
    // steps of 1. With no duration or no frame time, one step covers it all.
    const double step = std::abs(to - cur) * (duration > 0 && frameTime > 0 ? frameTime / duration : 1);

    while (cur != to) {
        // Clamping makes the last step land exactly on the target, which the loop's comparison of
        // doubles needs.
        double next = std::clamp(to, cur - step, cur + step);
        bool pauses = false;
        for (const int number : pauseNumbers) {
            // The nearest pause number within the step wins, whatever the list's order. From 8
            // with a step of 5, a pause at 10 cuts 13 back to 10; the test against cur then lets
            // the count move on.
            if (number != cur && std::min(cur, next) <= number && number <= std::max(cur, next)) {
                next = number;
                pauses = true;
            }
        }
        cur = next;
        SetNumberDirectly(cur);
        co_await (pauses ? Engine::Seconds(DELAY) : Engine::NextFrame);
    }
    Engine::Call(onEnd);
}
