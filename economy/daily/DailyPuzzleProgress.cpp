#include "economy/daily/DailyPuzzleProgress.h"

#include "engine/scene/Fields.h"
#include "foundation/objects/SceneObjectExtension.h"
#include "puzzle/profile/UserStorage.h"

namespace {

const Engine::Registration<DailyPuzzleProgress> registration;

constexpr int LAST_STEP = static_cast<int>(DailyPuzzleProgress::StepType::Clear);

} // namespace

void DailyPuzzleProgress::DeclareFields(Engine::Fields& fields) {
    fields.Add("steps", steps);
}

void DailyPuzzleProgress::Set() {
    const int step = std::min(UserStorage::CurDailyIndex - 1, LAST_STEP);
    Tarnex::SceneObjectExtension::ToggleItems(steps, step, /*onlyOne=*/true, /*reversed=*/false);
}

bool DailyPuzzleProgress::IsAllClear() const {
    return steps.at(LAST_STEP)->IsActive();
}
