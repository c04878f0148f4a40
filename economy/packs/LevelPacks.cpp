/*
 * Gives the popups and menus one way to show a pack, count its progress and go to it, from its id
 * alone. Nothing is cached here: each call reads the tables or the player's saved data.
 */
#include "economy/packs/LevelPacks.h"

#include "engine/draw/Sprite.h"
#include "engine/ui/Label.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/EncryptedPrefs.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/manager/GameManager.h"

namespace LevelPacks {
namespace {

// Each pack has its own saved flag. Changing this format would orphan the marks already stored.
std::string NewPackKey(int levelID) {
    return fmt::format("_NEW_LEVEL_PACK_{}", levelID);
}

} // namespace

void ShowTitle(Engine::Label& label, int levelID) {
    label.SetKey(TableLevelPack::instance().GetLevelTitle(levelID));
}

void ShowPicture(Engine::Sprite& sprite, int levelID) {
    const int bgID = TableLevelPack::instance().GetData(levelID).BgID;
    // The number is padded to three digits: a BgID of 7 gives "Level_007".
    sprite.SetPicture(Engine::Picture(fmt::format("Thumbnail/Level/Level_{:03}", bgID)));
}

std::string Progress::Text() const {
    return fmt::format("{}/{}", cleared, total);
}

Progress GetProgress(int levelID) {
    return {.cleared = TableStage::instance().GetClearedStageNum(levelID),
            .total = TablePuzzle::instance().GetPuzzelCount(TableLevelPack::instance().GetLevelPack(levelID))};
}

bool IsTravel(int levelID) {
    return TableLevelPack::instance().GetLevelType(levelID) == Constants::LEVEL_TYPE_TRAVEL;
}

bool IsNew(int levelID) {
    return EncryptedPrefs::GetBool(NewPackKey(levelID));
}

// Clearing removes the key instead of storing false, so IsNew counts on a missing key reading as
// false.
void SetNew(int levelID, bool isNew) {
    if (isNew)
        EncryptedPrefs::SetBool(NewPackKey(levelID), true);
    else
        EncryptedPrefs::DeleteKey(NewPackKey(levelID));
}

void GoTo(int levelID) {
    UserStorage::CurLevelID = levelID;
    GameManager::instance->ChangeToSelectStage(levelID);
}

} // namespace LevelPacks
