/*
 * Turns the number of solved puzzles into the one look of the strip that is switched on.
 */
#include "economy/daily/DailyPuzzleProgress.h"

#include "economy/daily/DailyPuzzleController.h"
#include "engine/scene/Fields.h"
#include "foundation/objects/SceneObjectExtension.h"

namespace {

const Engine::Registration<DailyPuzzleProgress> registration;

constexpr int LAST_STEP = static_cast<int>(DailyPuzzleProgress::StepType::Clear);

} // namespace

void DailyPuzzleProgress::DeclareFields(Engine::Fields& fields) {
    fields.Add("steps", steps);
}

void DailyPuzzleProgress::Set() {
    // No puzzle solved gives 0, the first look; three solved give 3, which is Clear, and a longer
    // set stays there.
    const int step = std::min(DailyPuzzleController::GetPuzzleIndex(), LAST_STEP);
    Tarnex::SceneObjectExtension::ToggleItems(steps, step, /*onlyOne=*/true, /*reversed=*/false);
}

// Asks the strip itself, not the profile, so the answer is as old as the last Set.
bool DailyPuzzleProgress::IsAllClear() const {
    return steps.at(LAST_STEP)->IsActive();
}
