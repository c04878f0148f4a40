/*
 * Passes each question to TableLevelPack and keeps no data of its own, so that table must be
 * loaded first.
 */
#include "puzzle/tables/EnumUtil.h"

#include "foundation/settings/Constants.h"
#include "puzzle/tables/TableLevelPack.h"

namespace Tarnex::EnumUtil {

bool IsLevel(int levelID) {
    return TableLevelPack::instance().GetLevelType(levelID) == Constants::LEVEL_TYPE_NORMAL;
}

bool IsTheme(int levelID) {
    return TableLevelPack::instance().GetLevelType(levelID) == Constants::LEVEL_TYPE_TRAVEL;
}

std::vector<int> GetAllStageType() {
    // These are level ids, the same list from which TableStage::Set builds its stages.
    return TableLevelPack::instance().GetAllLevelIdsExceptDaily();
}

std::vector<int> GetAllThemeType() {
    return TableLevelPack::instance().GetTravelLevelIDs();
}

int GetLevelCount() {
    return TableLevelPack::instance().GetLevelCount();
}

} // namespace Tarnex::EnumUtil
