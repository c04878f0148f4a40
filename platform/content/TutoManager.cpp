/*
 * Keeps the tutorial's progress in the preferences. Finished stages are read once into
 * finishedStages, looked up there, and written back as a whole after each addition; the decoration
 * steps and the attendance flag are read from the preferences at each query. Init must run before
 * a stage is cleared, or the save would replace the stored list with the new stage alone.
 */
#include "platform/content/TutoManager.h"

#include "engine/core/Preferences.h"
#include "engine/core/Strings.h"
#include "platform/trace/Vendor.h"
#include "play/tutorials/TutorialHint.h"
#include "puzzle/profile/UserStorage.h"

#include <fmt/format.h>

#include <algorithm>

namespace PellanArt::TutoManager {
namespace {

struct TutoStage {
    std::string_view key;
    int reward;
};

// A stage with reward 0, such as "1_2", is still recorded when cleared; it just has no special
// payment.
constexpr TutoStage TUTO_STAGES[] = {{"1_1", -20}, {"1_2", 0}, {"1_3", -20}, {"1_4", -20}, {"1_5", -25}, {"1_6", 0}};
constexpr std::string_view STAGE_BEFORE_DECO = "1_2";
constexpr int COINS_FOR_DECO = 100;

// Stored joined by commas, as in "1_1,1_2", so a key must not contain one.
std::vector<std::string> finishedStages;
Engine::Handle<TutorialHint> tutoHint;
Engine::Handle<Engine::Component> catProfile;

const TutoStage* FindTutoStage(std::string_view key) {
    const auto* found = std::ranges::find(TUTO_STAGES, key, &TutoStage::key);
    return found == std::end(TUTO_STAGES) ? nullptr : found;
}

bool IsDue(const DecoStep& finished) {
    // Exactly 100 coins are enough.
    return !finished && UserStorage::Coin >= COINS_FOR_DECO;
}

} // namespace

bool GetBool(std::string_view key) {
    return Engine::Preferences::GetInt(key) == 1;
}

void SetBool(std::string_view key, bool value) {
    Engine::Preferences::SetInt(key, value ? 1 : 0);
}

void Init() {
    LoadData();
}

void LoadData() {
    const std::string stored = Engine::Preferences::GetString(K_ZIMZAMLOO_TUTO_DATA);
    const std::vector<std::string_view> keys = Engine::Words(stored, ',');
    // The keys are views into `stored`, so they are copied into strings that outlive it. The
    // assignment replaces the list, so loading again adds no duplicates.
    finishedStages = std::vector<std::string>(keys.begin(), keys.end());
}

void SaveData() {
    Engine::Preferences::SetString(K_ZIMZAMLOO_TUTO_DATA, fmt::format("{}", fmt::join(finishedStages, ",")));
}

void SetStageClear(int level, int stage) {
    const std::string key = Vendor::StageKey(level, stage);
    // Keeps the list to tutorial stages, each at most once.
    if (!FindTutoStage(key) || IsTutoStageFinished(key))
        return;
    finishedStages.push_back(key);
    SaveData();
}

bool IsTutoStageFinished(int level, int stage) {
    return IsTutoStageFinished(Vendor::StageKey(level, stage));
}

bool IsTutoStageFinished(std::string_view key) {
    return std::ranges::find(finishedStages, key) != finishedStages.end();
}

int GetStageRewardsInTuto(int level, int stage) {
    const TutoStage* found = FindTutoStage(Vendor::StageKey(level, stage));
    // Stage "1_5" gives -25 until it is recorded as finished, then 0. The reward must therefore be
    // asked for before SetStageClear.
    return found && !IsTutoStageFinished(found->key) ? found->reward : 0;
}

std::string DecoStep::Key() const {
    return fmt::format("{}_{}", K_ZIMZAMLOO_TUTO_DECO, number);
}

// Step 1 also waits for stage "1_2"; steps 2 and 3 look just at their own flag and the coins.
bool IsTutoDecoStep1Available() {
    return IsDue(TutoDecoStep1Finished) && IsTutoStageFinished(STAGE_BEFORE_DECO);
}

bool IsTutoDecoStep2Available() {
    return IsDue(TutoDecoStep2Finished);
}

bool IsTutoDecoStep3Available() {
    return IsDue(TutoDecoStep3Finished);
}

void SetHint(Engine::Handle<TutorialHint> hint) {
    tutoHint = std::move(hint);
}

void SetCatProfile(Engine::Handle<Engine::Component> button) {
    catProfile = std::move(button);
}

void OnStagetStart() {
    if (FindTutoStage(Vendor::CurStageKey()) && IsTutoDecoStep1Available())
        OnTutoDeco();
}

void OnTutoDeco() {
    // The step is marked done when the hint calls back, not when it is shown. Without a hint it
    // stays due for a later stage start.
    if (tutoHint)
        tutoHint->SetTutoDeco([] { TutoDecoStep1Finished = true; });
}

void OnBuyAnyItem() {
    // Step 3 is the last one set below, so once it is done later purchases write nothing.
    if (TutoDecoStep3Finished)
        return;
    TutoDecoStep1Finished = true;
    TutoDecoStep2Finished = true;
    TutoDecoStep3Finished = true;
}

bool IsFirstTimeShowAttendance() {
    // The stored flag has the opposite sense: true means the first time is over.
    return !GetBool(K_ZIMZAMLOO_TUTO_FIRST_ATTENDANCE);
}

void SetFirstTimeShowAttendance(bool value) {
    SetBool(K_ZIMZAMLOO_TUTO_FIRST_ATTENDANCE, value);
}

} // namespace PellanArt::TutoManager
