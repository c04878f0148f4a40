/*
 * Copies the player's progress to the cloud and back, each way only after a confirmation. Save and
 * Load first make sure that the cloud store is initialised, then ProcessSave or ProcessLoad shows
 * both sets of hints, stars and coins. Once the player agrees, a loading panel opens and the copy
 * runs after DELAY. Each copy closes its panel and reports the outcome as a notice.
 */
#include "shell/cloud/GameStorage.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Localization.h"
#include "puzzle/cloud/CloudControl.h"
#include "shell/cloud/PanelWarningData.h"
#include "shell/manager/GameManager.h"

namespace {

const Engine::Registration<GameStorage> registration;

constexpr std::string_view STRING_SAVE_DONE = "QJ_UI_0075";
constexpr std::string_view STRING_LOAD_DONE = "QJ_UI_0072";
constexpr std::string_view STRING_LOAD_FAILED = "QJ_UI_0079";
constexpr std::string_view STRING_NOTHING_SAVED = "QJ_UI_0078";

void Tell(std::string_view key) {
    GameManager::instance->OpenNotice(Engine::Localization::Get(key));
}

// Starts the cloud store first if it has to, behind the popup `loading`.
void WhenCloudIsReady(PopupType loading, std::string_view failureKey, Action proceed) {
    // An initialised store proceeds at once, within this call and without the popup.
    if (CloudControl::instance().IsInitialised()) {
        proceed();
        return;
    }
    GameManager::instance->OpenPopup(loading);
    // The captures are copies because the callback may run after this function has returned. A
    // copied string_view still points at the caller's text, so failure keys have to be constants.
    CloudControl::instance().Init([=](bool success) {
        // Closed before `proceed`, which opens a popup of its own.
        GameManager::instance->ClosePopupWithoutTween(loading);
        if (success)
            proceed();
        else
            Tell(failureKey);
    });
}

} // namespace

void GameStorage::Save() {
    WhenCloudIsReady(PopupType::loadingSave, STRING_SAVE_FAILED, [this] { ProcessSave(); });
}

void GameStorage::ProcessSave() {
    auto* warning = GameManager::instance->OpenPopup<PanelWarningDataSave>(PopupType::warningDataSave);
    // Without the popup there is no consent, so nothing is copied.
    if (!warning)
        return;
    // The values about to be overwritten come first in each pair, the ones replacing them second.
    // For a save that is cloud, then local; ProcessLoad passes them the other way round.
    warning->Set({GetHintInCloud(), GetHintInLocal(), GetTotalStarInCloud(), GetTotalStarInLocal(), GetCoinsInCloud(),
                  GetCoinsInLocal()},
                 [this](bool ok) {
                     if (!ok)
                         return;
                     GameManager::instance->OpenLoading_DataSave();
                     StartRoutine(DoAfterDelay(DELAY, [this] { CopyToCloud(); }));
                 });
}

void GameStorage::CopyToCloud() {
    // The groups are written before Synchronise is asked to carry them over.
    SaveGroups();
    CloudControl::instance().Synchronise([](bool success) {
        // Closes the panel from ProcessSave on failure too, or it would stay open.
        GameManager::instance->CloseLoading_DataSave();
        Tell(success ? STRING_SAVE_DONE : STRING_SAVE_FAILED);
    });
}

void GameStorage::Load() {
    WhenCloudIsReady(PopupType::loadingLoad, STRING_LOAD_FAILED, [this] { ProcessLoad(); });
}

void GameStorage::ProcessLoad() {
    // Asked only once the store is ready, and before the warning, as there would be nothing to
    // compare.
    if (!GameManager::instance->IsSavedDataInCloud()) {
        Tell(STRING_NOTHING_SAVED);
        return;
    }
    auto* warning = GameManager::instance->OpenPopup<PanelWarningDataLoad>(PopupType::warningDataLoad);
    if (!warning)
        return;
    warning->Set({GetHintInLocal(), GetHintInCloud(), GetTotalStarInLocal(), GetTotalStarInCloud(), GetCoinsInLocal(),
                  GetCoinsInCloud()},
                 [this](bool ok) {
                     if (!ok)
                         return;
                     GameManager::instance->OpenLoading_DataLoad();
                     StartRoutine(DoAfterDelay(DELAY, [this] { CopyFromCloud(); }));
                 });
}

void GameStorage::CopyFromCloud() {
    GameManager::instance->CloseLoading_DataLoad();
    // LoadGroups reports directly, so unlike a save this needs no callback.
    Tell(LoadGroups() ? STRING_LOAD_DONE : STRING_LOAD_FAILED);
}

Engine::Routine GameStorage::DoAfterDelay(float delay, Action action) {
    return Engine::After(Engine::Seconds(delay), std::move(action));
}
