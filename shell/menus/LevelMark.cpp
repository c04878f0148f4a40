/*
 * Picks the plate picture for the stored current pack and puts it on one of two sprites, hiding
 * the other.
 */
#include "shell/menus/LevelMark.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<LevelMark> registration;

void LevelMark::DeclareFields(Engine::Fields& fields) {
    fields.Add("iconLevel", iconLevel);
    fields.Add("icon", icon);
}

void LevelMark::Set() {
    const int stored = UserStorage::CurLevelID;
    // The daily id is swapped before both the mode test and the picture lookup, so the sprite and
    // its picture are chosen from the same id.
    const int levelID = stored == Constants::LEVEL_ID_DAILY ? Constants::LEVEL_ID_BEGIN : stored;
    const bool isLevelMode = GameManager::instance->IsLevelMode(levelID);
    iconLevel->Show(isLevelMode);
    icon->Show(!isLevelMode);
    (isLevelMode ? iconLevel : icon)->SetPictureNamed(GameManager::GetSpriteName_Plate(levelID));
}
