// A list that rests with one row in its middle, and the effects that set that row apart.

#include "engine/ui/CenterOnChild.h"
#include "engine/ui/WrapContent.h"
#include "shell/lists/ScrollViewBase.h"

#include <algorithm>
#include <cmath>

void ScrollViewBase::InitCenteredOn(Records records, int centerDataID, bool scaleAct) {
    StartRoutine(InitDirectly(std::move(records), scaleAct, [=, this] { CenterOnDirectly(centerDataID); }));
}

void ScrollViewBase::InitShowing(Records records, int shownDataID, bool scaleAct) {
    StartRoutine(InitDirectly(std::move(records), scaleAct, [=, this] { SortToShowPerfectly(shownDataID); }));
}

// Calls Init itself, then waits; no frame is lost if the wrap content has started already.
// CenterOn_Init precedes Rebuild because showTarget runs at the end of Rebuild and may need
// centerOnChild. StartEffects comes last because it does nothing without rows.
Engine::Routine ScrollViewBase::InitDirectly(Records records, bool scaleAct, Action showTarget) {
    itemScaleAct = scaleAct;
    Init();
    while (!wrapContent->HasStarted())
        co_await Engine::NextFrame;
    Engine::Call(onBeforeCreatingItems);
    CenterOn_Init();
    Rebuild(std::move(records), true, showTarget);
    StartEffects();
}

void ScrollViewBase::CenterOn_Init() {
    centerOnChild = wrapContent->Object().Find<Engine::CenterOnChild>();
    if (!centerOnChild)
        return;
    centerOnChild->onCenter = [this](Engine::SceneObject& row) {
        auto& item = row.Get<ScrollViewItemBase>();
        // Looked up by the record's id, since a row shows different records as it goes round.
        curCenterDataIndex = GetItemIndex(item.GetDataID());
        Engine::Call(onFocusItem, item);
    };
}

void ScrollViewBase::CenterOn(int dataID) {
    if (const ScrollViewItemBase* item = FindItem(dataID); item && centerOnChild)
        centerOnChild->CenterOn(item->Object());
}

void ScrollViewBase::CenterOnDirectly(int dataID) {
    CenterOnIndex(GetItemIndex(dataID));
}

void ScrollViewBase::CenterOnIndex(int index) {
    // Stops CenterOnPrev at the first record and CenterOnNext at the last, and catches the -1 of
    // an unknown id.
    if (index < 0 || index >= RecordCount())
        return;
    MoveWithoutDrawing([&] {
        ResetPosition();
        // Counted from the start of the list: with the clip's centre at 0 and the record at -300,
        // the move is 300.
        Move(Along(GetClipEdges().Center()) - SlotPosition(index));
    });
    // Follows the jump because CenterOn needs a row that holds the record. The current index is
    // not set here but in onCenter.
    CenterOn(itemDataList[index]->dataID);
}

void ScrollViewBase::OnActivated() {
    StartEffects();
}

void ScrollViewBase::StartEffects() {
    if (itemList.empty())
        return;
    // Stopped before they start again, so that a second activation does not leave two loops
    // working on the same rows.
    scaleEffect.Stop();
    distanceEffect.Stop();
    if (itemScaleAct)
        scaleEffect = StartRoutine(ActItemScale());
    if (itemDistanceAct)
        distanceEffect = StartRoutine(ActItemDistance());
}

Engine::Routine ScrollViewBase::ActItemScale() {
    while (true) {
        for (const auto& item : itemList) {
            const float distance = std::abs(Along(item->GetScaleTarget().Position()));
            // Falls from 1 at position zero to 0 at distLimit, which has to be above zero as the
            // divisor. With distLimit 2, scaleMax 0.5 and scaleFactor 1, a row at distance 0 gets
            // scale 1.5, at 1 it gets 1.125, and from 2 on it gets 1.
            const float nearness = std::max(distLimit - distance, 0.0f) / distLimit;
            item->SetScale((1 + scaleMax * nearness * nearness) * scaleFactor);
        }
        co_await Engine::NextFrame;
    }
}

Engine::Routine ScrollViewBase::ActItemDistance() {
    // Both marks are read once, so moving them has no effect until the routine is started again.
    const float center = centerMark->Position().x;
    const float fullDistance = std::abs(center - maxDistanceMark->Position().x);
    while (true) {
        for (const auto& item : itemList) {
            const float offset = item->Object().Position().x - center;
            // With the centre at 0 and the far mark at 4, a row at -1 moves left at rate 0.25 and
            // a row at 6 moves right at rate 1. If the marks coincide, the comparison fails and
            // the rate is 1, without a division by zero.
            const float rate = std::abs(offset) < fullDistance ? std::abs(offset) / fullDistance : 1;
            if (offset < 0)
                item->MoveVisualToLeft(rate);
            else
                item->MoveVisualToRight(rate);
        }
        co_await Engine::NextFrame;
    }
}
