/*
 * Cuts the puzzle ids of the current pack into rows and fills the buttons of a row from its
 * record. GlobalData::CurLevelID picks the pack, so it must be set before SetDatas builds the
 * records. GetDataIdCenterOn then searches those same records, and a row's SetData deals its range
 * of ids out to the buttons that OnCreated found.
 */
#include "shell/menus/StageScrollView.h"

#include "engine/scene/Fields.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/menus/StageButton.h"

#include <algorithm>

namespace {

const Engine::Registration<StageScrollView> registration;
const Engine::Registration<StageScrollViewItem> itemRegistration;

int CurrentDbPack() {
    return TableLevelPack::instance().GetLevelPack(GlobalData::CurLevelID);
}

} // namespace

void StageScrollView::SetDatas(bool resetPosition, Action onSet) {
    const int first = TablePuzzle::instance().GetStartPuzzleID(CurrentDbPack());
    const int last = TablePuzzle::instance().GetEndPuzzleID(CurrentDbPack());
    Records records;
    // The last row is cut short at the end of the pack: ids 11 to 22 give the rows 11 to 15, 16 to
    // 20 and 21 to 22. A pack whose end lies before its start gives no rows.
    for (int id = first; id <= last; id += STAGE_COUNT_PER_VIEW)
        records.push_back(
            std::make_shared<StageScrollViewItem::Data>(id, std::min(id + STAGE_COUNT_PER_VIEW - 1, last)));
    SetDataList(std::move(records), resetPosition, std::move(onSet));
}

int StageScrollView::GetDataIdCenterOn() const {
    const TableStage& stages = TableStage::instance();
    const Records& rows = ItemDataList();
    // Judged as the buttons show the stages, so that the debug switch that opens them all is heeded.
    const auto toPlay = std::ranges::find_if(rows, [&](const Record& record) {
        const auto& row = static_cast<const StageScrollViewItem::Data&>(*record);
        for (int id = row.startIndex; id <= row.endIndex; ++id) {
            if (!stages.IsCleared(GlobalData::CurLevelID, id) && !stages.IsLocked(GlobalData::CurLevelID, id))
                return true;
        }
        return false;
    });
    if (toPlay != rows.end())
        return (*toPlay)->dataID;
    // With no rows yet, the answer is the id that SetDatas would give the first one.
    return rows.empty() ? TablePuzzle::instance().GetStartPuzzleID(CurrentDbPack()) : rows.front()->dataID;
}

void StageScrollViewItem::OnCreated() {
    const std::vector<StageButton*> buttons = Object().FindAllBelow<StageButton>(Engine::Search::All);
    stageButtons.assign(buttons.begin(), buttons.end());
}

void StageScrollViewItem::SetData(Record record) {
    ScrollViewItemBase::SetData(std::move(record));
    const Data& stages = RealData<Data>();
    // The id moves on only when a button takes it. For the row 21 to 22 the first two buttons are
    // set, and the other three are hidden and keep their old stage.
    for (int id = stages.startIndex; const auto& button : stageButtons) {
        button->Show(id <= stages.endIndex);
        if (id <= stages.endIndex)
            button->Set(id++);
    }
}
