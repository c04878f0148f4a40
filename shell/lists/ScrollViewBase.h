#pragma once

#include "shell/lists/ItemPool.h"

#include <optional>

namespace Engine {
class CenterOnChild;
class ScrollBar;
class ScrollView;
class WrapContent;
} // namespace Engine

// The base of every scrolling list. It holds the records, and shows them through a screenful of rows that go round as
// the list moves. A derived list builds records whose ids ascend, and hands them to SetDataList.
//
// It goes on the root of the template Ui/List.
// Fields: wrapContent, scrollView, itemTemplate (a row's template); scrollbar (optional); itemPoolSize (the rows made
// in advance); for the effects, distLimit, scaleMax, scaleFactor, itemDistanceAct, maxDistanceMark and centerMark.
class ScrollViewBase : public Engine::Component {
public:
    using Record = ScrollViewItemBase::Record;
    using Records = std::vector<Record>;

    // Once, before any data.
    void Init();

    // The rows are rebuilt two frames later, whether or not the list is shown or has been cleared meanwhile; `onSet`
    // runs then. Without `resetPos` the list stays where it is, as far as the new records allow.
    void SetDataList(Records records, bool resetPos, Action onSet);
    void SetDataList(Records records, Action onSet) { SetDataList(std::move(records), false, std::move(onSet)); }
    void RemoveData(int dataID);
    // Drops the records and returns the rows to the pool.
    void Clear();
    // Redraws every row.
    void UpdateAllItem();

    // Null and -1 for an id that the list does not hold.
    Record GetData(int dataID) const;
    int GetItemIndex(int dataID) const;

    // Moving. All of these are immediate.

    // Scrolls the least that brings the record's row wholly into view.
    void SortToShowPerfectly(int dataID);
    // Along the axis: up, or to the right.
    void Move(float amount);
    // To that local position of the scroll view; MoveDirectly stops at the ends of the list.
    void Move(Engine::Vec3 targetPos);
    void MoveDirectly(Engine::Vec3 position);

    // Whether the record's row lies within the clip, widened by `softness` at both ends.
    bool IsItemShown(int dataID, float softness) const;
    bool IsItemShownPerfectly(int dataID) const { return IsItemShown(dataID, 0); }
    // Of all the rows when none is wholly in view; null without rows.
    Record GetFirstItemDataOfShownPerfectly() const;

    void SetScrollBar(Engine::ScrollBar& bar);
    float GetScrollbarValue() const;

    // A list used as a carousel, whose wrap content also has a CenterOnChild.

    // Runs when a row is chosen for the middle.
    std::function<void(ScrollViewItemBase&)> onFocusItem;
    Action onBeforeCreatingItems;

    // In place of Init and SetDataList. Both wait for the wrap content to start; `scaleAct` swells the middle rows.
    void InitCenteredOn(Records records, int centerDataID, bool scaleAct);
    void InitShowing(Records records, int shownDataID, bool scaleAct);
    // Eases the record's row to the middle, if it has a row. The others jump there from anywhere.
    void CenterOn(int dataID);
    void CenterOnDirectly(int dataID);
    void CenterOnPrev() { CenterOnIndex(curCenterDataIndex - 1); }
    void CenterOnNext() { CenterOnIndex(curCenterDataIndex + 1); }

    void DeclareFields(Engine::Fields& fields) override;

protected:
    // What most lists want of a fill: SetDataList, and then the first record brought into view.
    void SetDataListShowingFirst(Records records, bool resetPos);
    const Records& ItemDataList() const { return itemDataList; }

    // How much of the axis a row appears to take.
    virtual float GetItemVisualSize() const { return GetItemSize(); }
    virtual void OnClick_Item(int /*realIndex*/, const Record&) {}
    void OnActivated() override;

    bool IsVertical() const;
    float GetItemSize() const;
    float GetItemHalfSize() const { return GetItemSize() / 2; }
    float GetItemVisualHalfSize() const { return GetItemVisualSize() / 2; }
    Engine::Vec3 GetScrollBeginPos() const { return scrollBeginPos; }
    // The clip window in the units of the rows' positions.
    Engine::Rect GetClipEdges() const;

private:
    static Engine::Routine DoAfterNextFrame(Engine::Handle<ScrollViewBase> list, Action action);
    void Rebuild(Records records, bool resetPos, const Action& onSet);
    void CreateItems();
    void InitWrapContent();
    void OnUpdateListItem(int wrapIndex, int realIndex);
    // Rows that go round during `moves` only take their records, and each is drawn once afterwards.
    void MoveWithoutDrawing(const Action& moves);
    ScrollViewItemBase* FindItem(int dataID) const;
    int RecordCount() const { return static_cast<int>(itemDataList.size()); }

    void WatchClipSize();
    void ResetPosition();
    void SetBeginPostion();
    void RestorePosition(Engine::Vec3 position);
    bool IsAllItemInClipArea() const;
    bool IsLastItemOutsideMin() const;
    void AttachToMax();

    // The part of a vector that lies along the axis.
    float Along(Engine::Vec2 vector) const { return IsVertical() ? vector.y : vector.x; }
    // Where the record at `index` lies along the axis, among the rows' positions.
    float SlotPosition(int index) const;
    Engine::Vec3 ScrollPosition() const;
    Engine::Rect GetClipRegion() const;
    float GetClipAreaSize() const { return Along(GetClipEdges().Size()); }
    int GetMaxItemNum() const;

    float GetScrollEndPos() const;
    void UpdateScrollbar(bool directly);
    void SetScrollbarValue(float value);
    void CheckShowingScrollBar();

    Engine::Routine InitDirectly(Records records, bool scaleAct, Action showTarget);
    void CenterOn_Init();
    void CenterOnIndex(int index);
    void StartEffects();
    Engine::Routine ActItemScale();
    Engine::Routine ActItemDistance();

    Engine::Handle<Engine::WrapContent> wrapContent;
    Engine::Handle<Engine::ScrollView> scrollView;
    Engine::Template itemTemplate;
    float distLimit = 1;
    float scaleMax = 1;
    float scaleFactor = 1;
    bool itemDistanceAct = false;
    Engine::Handle<Engine::SceneObject> maxDistanceMark;
    Engine::Handle<Engine::SceneObject> centerMark;
    int itemPoolSize = 5;
    Engine::Handle<Engine::ScrollBar> scrollbar;

    Records itemDataList;
    // In the order of the wrap content's children, which is that of their names.
    std::vector<Engine::Handle<ScrollViewItemBase>> itemList;
    ItemPool itemPool;
    bool ignoreSetData = false;

    Engine::Vec3 originScrollViewLocalPos{0};
    // The scroll view's position while the list is at its start, and the size of the clip for which that holds.
    Engine::Vec3 scrollBeginPos{0};
    Engine::Vec2 clipSize{0};

    Engine::Handle<Engine::CenterOnChild> centerOnChild;
    int curCenterDataIndex = -1;
    bool itemScaleAct = false;
    Engine::Task scaleEffect;
    Engine::Task distanceEffect;
};
