/*
 * Turns pack ids into the records of a scrolling list. Each tab's SetDatas picks its own ids and
 * row limit, and SetPacks builds the records and shows them from the top.
 */
#include "shell/menus/LevelScrollView.h"

#include "engine/scene/Fields.h"
#include "shell/lists/ScrollDebug.h"
#include "shell/manager/GameManager.h"
#include "shell/menus/LevelScrollViewItem.h"

static const Engine::Registration<NormalLevelScrollView> normalRegistration;
static const Engine::Registration<TravelLevelScrollView> travelRegistration;

void LevelScrollViewBase::SetPacks(const std::vector<int>& levelIDs, int limit) {
    Records records;
    // The smaller bound wins: 12 ids with a limit of 20 give 12 rows, and with a limit of 2 give
    // 2. A limit of zero gives an empty list.
    for (int index = 0; index < std::ssize(levelIDs) && index < limit; ++index) {
        // The callback holds a bare pointer to this list, so it must not run once the list is
        // gone.
        records.push_back(std::make_shared<LevelScrollViewItemBase::Data>(
            index, TableLevelPack::instance().GetData(levelIDs[index]), [this] { UpdateAllItem(); }));
    }
    SetDataListShowingFirst(std::move(records), true);
}

void NormalLevelScrollView::SetDatas() {
    ScrollDebug::Log("************NormalLevelScrollView***********");
    SetPacks(TableLevelPack::instance().GetNomalLevelIDs(), GameManager::instance->PuzzleCountHome());
}

void TravelLevelScrollView::SetDatas() {
    SetPacks(TableLevelPack::instance().GetTravelLevelIDs(), GameManager::instance->PuzzleCountTravel());
}
