// The records, and the rows that show them.

#include "shell/lists/ScrollViewBase.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "shell/lists/CustomWrapContent.h"
#include "shell/lists/ScrollDebug.h"

#include <algorithm>

namespace {

// Rows beyond those that fit in the clip, so that none is seen going round.
constexpr int SPARE_ROWS = 4;

} // namespace

void ScrollViewBase::DeclareFields(Engine::Fields& fields) {
    fields.Add("wrapContent", wrapContent);
    fields.Add("scrollView", scrollView);
    fields.Add("itemTemplate", itemTemplate);
    fields.Add("distLimit", distLimit);
    fields.Add("scaleMax", scaleMax);
    fields.Add("scaleFactor", scaleFactor);
    fields.Add("itemDistanceAct", itemDistanceAct);
    fields.Add("maxDistanceMark", maxDistanceMark);
    fields.Add("centerMark", centerMark);
    fields.Add("itemPoolSize", itemPoolSize);
    fields.Add("scrollbar", scrollbar);
}

void ScrollViewBase::Init() {
    clipSize = GetClipRegion().Size();
    // Only a CustomWrapContent reports its wraps; with another kind of wrap content this hook is
    // left out.
    if (auto* custom = dynamic_cast<CustomWrapContent*>(wrapContent.Get()))
        custom->onWrapContent = [this] { WatchClipSize(); };
    originScrollViewLocalPos = ScrollPosition();
    itemPool.Init(Object(), itemTemplate, itemPoolSize);
    if (scrollbar)
        scrollView->onMomentumMove = [this] { UpdateScrollbar(false); };
}

void ScrollViewBase::SetDataList(Records records, bool resetPos, Action onSet) {
    Engine::StartTask(DoAfterNextFrame(this, [=, this] { Rebuild(records, resetPos, onSet); }));
}

void ScrollViewBase::SetDataListShowingFirst(Records records, bool resetPos) {
    SetDataList(std::move(records), resetPos, [this] {
        // An empty list has no first record to show.
        if (!itemDataList.empty())
            SortToShowPerfectly(itemDataList.front()->dataID);
    });
}

void ScrollViewBase::RemoveData(int dataID) {
    // Works on a copy, since a rebuild replaces the records as a whole. For an unknown id GetData
    // gives null, nothing is erased and no rebuild starts.
    Records rest = itemDataList;
    if (std::erase(rest, GetData(dataID)) > 0)
        SetDataList(std::move(rest), {});
}

// Static and given a handle, so the wait itself touches no member; if the list is gone by then,
// the action is dropped.
Engine::Routine ScrollViewBase::DoAfterNextFrame(Engine::Handle<ScrollViewBase> list, Action action) {
    co_await Engine::NextFrame;
    co_await Engine::NextFrame;
    co_await Engine::EndOfFrame;
    if (list)
        action();
}

// Clear comes before the new records go in, because it empties itemDataList too. The old position
// is read before ResetPosition changes it, and is restored only after SetBeginPostion. `onSet`
// comes last, when rows and records are in place and drawn, so it can scroll the list.
void ScrollViewBase::Rebuild(Records records, bool resetPos, const Action& onSet) {
    ScrollDebug::Log("************SetDataList Start***********");
    Clear();
    itemDataList = std::move(records);
    MoveWithoutDrawing([&] {
        CreateItems();
        const Engine::Vec3 old = ScrollPosition();
        ScrollDebug::Log("_oldScrollViewLocalPos: {}", old);
        ResetPosition();
        SetBeginPostion();
        if (!resetPos)
            RestorePosition(old);
    });
    CheckShowingScrollBar();
    Engine::Call(onSet);
    ScrollDebug::Log("************SetDataList End***********");
}

void ScrollViewBase::Clear() {
    itemDataList.clear();
    // Swapped out first, so itemList is already empty while the rows go back.
    for (const auto& item : std::exchange(itemList, {}))
        itemPool.PushItem(*item);
}

void ScrollViewBase::CreateItems() {
    // There are never more rows than records: 5 records in a clip that allows 12 rows make 5.
    const int count = std::min(RecordCount(), GetMaxItemNum());
    for (int number = 0; number < count; ++number) {
        ScrollViewItemBase& item = itemPool.PopItem(wrapContent->Object());
        // Two digits make the order by name equal the order by number: "02" sorts before "10",
        // while "2" would not. SortByName needs this, and so does the use of wrapIndex as an index
        // into itemList.
        item.Object().SetName(fmt::format("{:02}", number));
        item.Init(number, *this);
        itemList.emplace_back(item);
    }
    InitWrapContent();
}

int ScrollViewBase::GetMaxItemNum() const {
    // A clip of 850 with rows of 100 gives 8.5, cut to 8, and with the 4 spare rows 12.
    return static_cast<int>(GetClipAreaSize() / GetItemSize()) + SPARE_ROWS;
}

void ScrollViewBase::InitWrapContent() {
    const int lastIndex = RecordCount() - 1;
    // A vertical list counts downwards: 20 records give -19 to 0, against 0 to 19 for a horizontal
    // one. A single record gives -1 to 0, and OnUpdateListItem passes over the index that has no
    // record.
    wrapContent->minIndex = IsVertical() ? -std::max(lastIndex, 1) : 0;
    wrapContent->maxIndex = IsVertical() ? 0 : lastIndex;
    wrapContent->onInitializeItem = [this](Engine::SceneObject&, int wrapIndex, int realIndex) {
        OnUpdateListItem(wrapIndex, realIndex);
    };
    wrapContent->SortByName();
    if (IsAllItemInClipArea())
        scrollView->disableDragIfFits = true;
}

void ScrollViewBase::OnUpdateListItem(int wrapIndex, int realIndex) {
    // Folds the downward indexes of a vertical list back, so that -7 means record 7.
    const int index = std::abs(realIndex);
    if (index >= RecordCount())
        return;
    ScrollViewItemBase& item = *itemList.at(wrapIndex);
    if (ignoreSetData)
        item.SetBaseData(itemDataList[index]);
    else
        item.SetData(itemDataList[index]);
}

void ScrollViewBase::MoveWithoutDrawing(const Action& moves) {
    // Calls may nest: the inner one puts back true and draws nothing, and the outer one draws when
    // its own moves are done.
    const bool wasIgnoring = std::exchange(ignoreSetData, true);
    moves();
    ignoreSetData = wasIgnoring;
    if (!ignoreSetData)
        UpdateAllItem();
}

void ScrollViewBase::UpdateAllItem() {
    for (const auto& item : itemList)
        item->SetData(item->GetData());
}

ScrollViewBase::Record ScrollViewBase::GetData(int dataID) const {
    const int index = GetItemIndex(dataID);
    return index >= 0 ? itemDataList[index] : nullptr;
}

int ScrollViewBase::GetItemIndex(int dataID) const {
    // If an id occurs twice, the first record wins.
    const auto found = std::ranges::find(itemDataList, dataID, &ScrollViewItemBase::DataBase::dataID);
    return found != itemDataList.end() ? static_cast<int>(found - itemDataList.begin()) : -1;
}

ScrollViewItemBase* ScrollViewBase::FindItem(int dataID) const {
    // Searches the rows, not the records: a record far outside the clip may have no row, which
    // gives null.
    const auto found = std::ranges::find(itemList, dataID, &ScrollViewItemBase::GetDataID);
    return found != itemList.end() ? found->Get() : nullptr;
}
