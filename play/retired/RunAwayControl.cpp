/*
 * Takes mood points from a random set of cats whenever enough time has passed since a stored start
 * date. A routine started by Init compares that date with the clock once a second, makes the
 * deduction and then restarts the period. Separately, a profile change event raises the mood of
 * the cat it names.
 */
#include "play/retired/RunAwayControl.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"

static const Engine::Registration<RunAwayControl> registration;

void RunAwayControl::Init() {
    EventBus::Subscribe(this, &RunAwayControl::OnGameEvent);
    StartRoutine(WatchCatFeel());
}

bool RunAwayControl::IsTimeToMinusCatFeel() {
    return TimeUtil::Diff(TimeUtil::Now(), GetCatFeelCheckStartDate()) > MINUS_CHECK_TIME;
}

Engine::DateTime RunAwayControl::GetCatFeelCheckStartDate() {
    // A date that cannot be parsed counts as now, so the difference is about zero and no mood is
    // lost.
    return Engine::DateTime::Parse(UserStorage::GetCatFeelCheckStartDate()).value_or(TimeUtil::Now());
}

void RunAwayControl::OnGameEvent(GameEventType type, const EventParam& param) {
    if (type == GameEventType::OnChangeProfile)
        UserStorage::AddCatFeel(param.As<int>(), FEEL_ADD);
}

Engine::Routine RunAwayControl::WatchCatFeel() {
    if (UserStorage::GetCatFeelCheckStartDate().empty())
        UserStorage::SetCatFeelCheckStartDate(TimeUtil::Now());
    for (;;) {
        co_await Engine::Seconds(1);
        if (IsTimeToMinusCatFeel()) {
            MinusFeelOfSomeCats();
            // Counting restarts from now, so a long absence costs one deduction, not one per
            // missed period.
            UserStorage::SetCatFeelCheckStartDate(TimeUtil::Now());
        }
    }
}

void RunAwayControl::MinusFeelOfSomeCats() {
    std::vector<int> cats = UserStorage::GetMyCatIDs();
    for (int left = Engine::Random::Range(0, static_cast<int>(cats.size()) + 1); left > 0; --left) {
        const int cat = Engine::Random::Pick(cats);
        // Removing the picked id keeps one pass from hitting the same cat twice.
        std::erase(cats, cat);
        UserStorage::MinusCatFeel(cat, FEEL_MINUS);
        if (UserStorage::GetCatFeel(cat) <= 0)
            UserStorage::SetRunAway(cat, true);
    }
}
