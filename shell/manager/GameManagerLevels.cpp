// What the game manager knows of packs and cats.
#include "shell/manager/GameManager.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "foundation/events/EventBus.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/PlayerInfos.h"
#include "puzzle/tables/TableLevelPack.h"

#include <algorithm>
#include <filesystem>

namespace {

// Answers questions about packs and cats from the tables and the stored profile. The lock state of
// a pack lives in TableStage under the pack's ID and first stage, and the counts and lists of
// unlocked packs are worked out from it anew on each call. The rest passes on lists of cats, makes
// display strings and looks after the folder of cat pictures.
constexpr int STARS_PER_STAGE = 3;

// The lock test and the unlocking both take the stage from here, so that they name the same one
// for a pack.
int FirstStageOf(int levelID) {
    return TablePuzzle::instance().GetStartPuzzleID(TableLevelPack::instance().GetLevelPack(levelID));
}

} // namespace

bool GameManager::IsLevelLocked(int levelID) const {
    return TableStage::instance().IsLocked(levelID, FirstStageOf(levelID));
}

void GameManager::UnlockLevel(int levelID) {
    TableStage::instance().Unlock(levelID, FirstStageOf(levelID));
    // Sent after the unlock, so that a listener who asks about the pack sees its new state.
    EventBus::Dispatch(GameEventType::OnUnlockLevel, levelID);
}

int GameManager::GetUnlockedLevelCount(std::string_view levelType) const {
    const bool home = levelType == Constants::LEVEL_TYPE_NORMAL;
    const TableLevelPack& packs = TableLevelPack::instance();
    std::vector<int> ids = home ? packs.GetNomalLevelIDs() : packs.GetTravelLevelIDs();
    // Only the first ids up to the limit are counted: with 8 ids and a limit of 6, the last two
    // are left out even if unlocked. The min keeps resize from growing a shorter list, which would
    // add ids of 0.
    ids.resize(std::min<std::size_t>(ids.size(), home ? PuzzleCountHome() : PuzzleCountTravel()));
    return static_cast<int>(std::ranges::count_if(ids, [this](int id) { return IsLevelUnlocked(id); }));
}

std::vector<int> GameManager::GetUnlockedLevelIDs() const {
    std::vector<int> ids = TableLevelPack::instance().GetAllLevelIdsExceptDaily();
    std::erase_if(ids, [this](int id) { return IsLevelLocked(id); });
    return ids;
}

int GameManager::GetTotalStarNum(int levelID) const {
    // A pack of 20 puzzles holds 60 stars.
    return STARS_PER_STAGE * TablePuzzle::instance().GetPuzzelCount(TableLevelPack::instance().GetLevelPack(levelID));
}

bool GameManager::IsLevelMode(int levelID) const {
    return TableLevelPack::instance().GetLevelType(levelID) == Constants::LEVEL_TYPE_NORMAL;
}

std::string GameManager::GetLevelString(int level) const {
    return TableLevelPack::instance().GetLevelTitle(level);
}

const std::vector<int>& GameManager::GetPlayerIdListForSelectOrder() const {
    return playerInfos->GetPlayerIdListForSelectOrder();
}

const std::vector<int>& GameManager::GetSubscriptionPlayerIdList() const {
    return playerInfos->GetSubscriptionPlayerIdList();
}

bool GameManager::HasPlayer(int id) const {
    return PlayerInfos::HasPlayer(id);
}

std::string GameManager::GetString_CatLevel(int catID) const {
    const int level = UserStorage::GetCatLevel(catID);
    // With a highest level of 5, level 4 reads "LV.4" and level 5 or above reads "Lv.Max".
    return level >= CatMaxLevel() ? "Lv.Max" : fmt::format("LV.{0}", level);
}

void GameManager::SetDebugRunAway(int id) {
    UserStorage::SetRunAway(id, true);
}

std::string GameManager::GetCatProfilePicDir() {
    return Engine::Application::DataFolder() + "/CatProfile";
}

std::string GameManager::GetCatProfilePicFilePath(int catID) {
    // Cat 3 gets Cat_3.png in the picture folder.
    return fmt::format("{0}/Cat_{1}.png", GetCatProfilePicDir(), catID);
}

void GameManager::DeleteProfilePictures() {
    std::error_code error;
    // With an error code, remove_all reports a failure instead of throwing, so the start of the
    // game goes on. A folder that does not exist is no error.
    std::filesystem::remove_all(GetCatProfilePicDir(), error);
    if (error)
        Engine::Log::Warning(fmt::format("cannot delete {}: {}", GetCatProfilePicDir(), error.message()));
}
