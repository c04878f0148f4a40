// Where the list stands, what is in view, and the scroll bar.

#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/WrapContent.h"
#include "shell/lists/ScrollDebug.h"
#include "shell/lists/ScrollViewBase.h"

#include <algorithm>
#include <cmath>

using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

namespace {

// A change of up to 1 on both axes counts as no change, so WatchClipSize does not rebuild the list
// for a rounding difference.
constexpr float CLIP_SIZE_TOLERANCE = 1;
// A row that was moved onto an edge of the clip lies on it only as nearly as a float allows.
constexpr float EDGE_TOLERANCE = 0.05f;

// While the list moves, the bar covers this share of its way in each frame.
constexpr float BAR_EASING = 0.2f;
constexpr float BAR_EASING_ARRIVED = 0.01f;
// Applied to both ends by SetScrollbarValue: 0.0005 is set as 0 and 0.9995 as 1.
constexpr float BAR_END_SNAP = 0.001f;
// Far above 1, so that pulling the list past its end hurries the bar there.
constexpr float BAR_TARGET_LIMIT = 100;

} // namespace

bool ScrollViewBase::IsVertical() const {
    return scrollView->GetMovement() == Engine::ScrollView::Movement::vertical;
}

float ScrollViewBase::GetItemSize() const {
    return static_cast<float>(wrapContent->itemSize);
}

// Measured in the space of wrapContent, like GetClipEdges. With an item size of 100, index 3 lies
// at -300 in a vertical list and at 300 in a horizontal one.
float ScrollViewBase::SlotPosition(int index) const {
    return static_cast<float>(IsVertical() ? -index : index) * GetItemSize();
}

Vec3 ScrollViewBase::ScrollPosition() const {
    return scrollView->Object().LocalPosition();
}

// The window as the rows see it: it shifts against the slots whenever the list moves, so a value
// read before a move is stale after it.
Rect ScrollViewBase::GetClipEdges() const {
    return scrollView->WindowIn(wrapContent->Object());
}

// Unlike GetClipEdges, this is in the scroll view's own space and leaves out the soft border. The
// centre stays, so half of the softness goes from each side.
Rect ScrollViewBase::GetClipRegion() const {
    const Engine::UiPanel& panel = scrollView->Panel();
    const Rect clip = scrollView->WindowIn(scrollView->Object());
    return Rect::Around(clip.Center(), clip.Size() - (panel.HasSoftBorder() ? panel.Softness() : Vec2(0)));
}

void ScrollViewBase::WatchClipSize() {
    const Vec2 size = GetClipRegion().Size();
    const Vec2 change = glm::abs(size - clipSize);
    if (std::max(change.x, change.y) <= CLIP_SIZE_TOLERANCE)
        return;
    clipSize = size;
    // The start can be measured only while the first record has a row.
    const float scrolled = Along(ScrollPosition() - scrollBeginPos);
    // The distance was taken first because both the position and scrollBeginPos change in here. A
    // list at 350 with its start at 50 has scrolled 300; if the new start is 80, it ends at 380.
    MoveWithoutDrawing([&] {
        ResetPosition();
        SetBeginPostion();
        Move(scrolled);
    });
}

// Leaves scrollBeginPos and the bar as they were, so callers follow it with SetBeginPostion or a
// Move. The spring goes first, or it could pull the list away from the place set here.
void ScrollViewBase::ResetPosition() {
    scrollView->DisableSpring();
    const Vec3 amount = originScrollViewLocalPos - ScrollPosition();
    ScrollDebug::Log("ResetPosition:: originScrollViewLocalPos: {}, _moveAmount: {}", originScrollViewLocalPos, amount);
    scrollView->MoveRelative(amount);
    wrapContent->SortByName();
    wrapContent->Wrap();
}

// Call it right after ResetPosition, since wherever the list ends up here becomes the start for
// all later measuring. A content top at 240 under a region top at 300 moves the list up by 60. The
// shift has no x part.
void ScrollViewBase::SetBeginPostion() {
    const Rect content = scrollView->ContentBounds();
    const Rect region = GetClipRegion();
    const Vec3 amount(0, region.max.y - content.max.y, 0);
    scrollView->MoveRelative(amount);
    ScrollDebug::Log("SetBeginPostion:: _contentBounds: {}, _clipRegion: {}, _amount: {}", content, region, amount);
    scrollBeginPos = ScrollPosition();
    ScrollDebug::Log("SetBeginPostion:: scrollBeginPos: {}", scrollBeginPos);
    SetScrollbarValue(0);
}

// The records may have become fewer since the position was taken. A list that now fits goes back
// to its start, and one whose last row has reached the starting edge is pulled back until that row
// stands at the far edge.
void ScrollViewBase::RestorePosition(Vec3 position) {
    Move(position);
    if (IsAllItemInClipArea()) {
        ResetPosition();
        SetBeginPostion();
    } else if (IsLastItemOutsideMin()) {
        AttachToMax();
    }
}

// An exact fit counts, and so does an empty list. GetScrollEndPos has a positive travel only when
// this is false.
bool ScrollViewBase::IsAllItemInClipArea() const {
    return GetClipAreaSize() >= static_cast<float>(RecordCount()) * GetItemSize();
}

bool ScrollViewBase::IsLastItemOutsideMin() const {
    if (itemDataList.empty() || !FindItem(itemDataList.back()->dataID))
        return false;
    // Ten records of size 100 put the last slot at -900. With a half size of 50 its top is at
    // -850, so a clip top at -860 means that nothing but this row, or less, is left in view.
    const float last = SlotPosition(RecordCount() - 1);
    const Rect clip = GetClipEdges();
    return IsVertical() ? clip.max.y <= last + GetItemHalfSize() : last - GetItemHalfSize() <= clip.min.x;
}

void ScrollViewBase::AttachToMax() {
    const float last = SlotPosition(RecordCount() - 1);
    const Rect clip = GetClipEdges();
    // Continuing with a last slot at -900 and a clip bottom at -1400, the move is -1400 + 50 + 900
    // = -450, which brings the clip bottom to -950, the lower edge of the last row.
    Move(IsVertical() ? clip.min.y + GetItemHalfSize() - last : clip.max.x - GetItemHalfSize() - last);
}

// A move of 250 with rows of 100 goes as 100, 100 and 50. The item size must be above zero, or the
// loop would not end. A zero amount leaves the bar untouched.
void ScrollViewBase::Move(float amount) {
    if (amount == 0)
        return;
    // A row at a time, so that the rows go round as they do under a finger.
    for (float left = std::abs(amount); left > 0; left -= GetItemSize()) {
        const float step = std::copysign(std::min(left, GetItemSize()), amount);
        scrollView->MoveRelative(IsVertical() ? Vec2(0, step) : Vec2(step, 0));
    }
    UpdateScrollbar(true);
}

void ScrollViewBase::Move(Vec3 targetPos) {
    Move(Along(targetPos - ScrollPosition()));
}

// The way is always walked from the origin, and the bounds are applied last because the wanted
// position may lie past an end.
void ScrollViewBase::MoveDirectly(Vec3 position) {
    MoveWithoutDrawing([&] {
        ResetPosition();
        Move(position);
        scrollView->RestrictWithinBounds(true);
    });
}

// A record without a row is not shown. With a clip reaching 250 from its middle and a visual half
// size of 45, a row counts up to 205 from the middle; softness lets it stick out by that much
// more.
bool ScrollViewBase::IsItemShown(int dataID, float softness) const {
    const ScrollViewItemBase* item = FindItem(dataID);
    if (!item)
        return false;
    const Rect clip = GetClipEdges();
    const float fromMiddle = std::abs(Along(Vec2(item->Object().LocalPosition()) - clip.Center()));
    return fromMiddle + GetItemVisualHalfSize() <= Along(clip.Extents()) + softness + EDGE_TOLERANCE;
}

ScrollViewBase::Record ScrollViewBase::GetFirstItemDataOfShownPerfectly() const {
    if (itemList.empty())
        return nullptr;
    // False sorts before true, so fully shown rows come first and the lowest ID wins among them.
    // If no row is fully shown, the lowest ID of all rows is taken.
    const auto rank = [this](const Engine::Handle<ScrollViewItemBase>& item) {
        return std::pair(!IsItemShownPerfectly(item->GetDataID()), item->GetDataID());
    };
    return std::ranges::min(itemList, {}, rank)->GetData();
}

void ScrollViewBase::SortToShowPerfectly(int dataID) {
    const int index = GetItemIndex(dataID);
    if (index < 0 || IsItemShownPerfectly(dataID))
        return;
    // Compares IDs, not indexes, so the IDs have to rise in the order of the list.
    const bool liesAhead = GetFirstItemDataOfShownPerfectly()->dataID < dataID;
    // A vertical list runs towards lower positions, and a horizontal one towards higher.
    const bool toLowEdge = liesAhead == IsVertical();
    MoveWithoutDrawing([&] {
        ResetPosition();
        // Read after the reset, because the edges depend on where the list stands. For a clip
        // bottom at -500, a half size of 45 and a slot at -700, the move is -455 + 700 = 245.
        const Rect clip = GetClipEdges();
        const float half = GetItemVisualHalfSize();
        Move((toLowEdge ? Along(clip.min) + half : Along(clip.max) - half) - SlotPosition(index));
    });
}

void ScrollViewBase::SetScrollBar(Engine::ScrollBar& bar) {
    scrollbar = bar;
    UpdateScrollbar(true);
}

float ScrollViewBase::GetScrollbarValue() const {
    return scrollbar ? scrollbar->Value() : 0;
}

// A vertical list scrolls towards higher positions and a horizontal one towards lower. Ten rows of
// 100 in a clip of 400 travel 600: from a start at 50 the end is 650 or -550.
float ScrollViewBase::GetScrollEndPos() const {
    const float travel = static_cast<float>(RecordCount()) * GetItemSize() - GetClipAreaSize();
    return Along(scrollBeginPos) + (IsVertical() ? travel : -travel);
}

void ScrollViewBase::UpdateScrollbar(bool directly) {
    float value = 0;
    if (scrollView->GetMovement() != Engine::ScrollView::Movement::unrestricted && !IsAllItemInClipArea()) {
        const float begin = Along(scrollBeginPos);
        // The divisor cannot be zero, as lists that fit were ruled out above. In a horizontal list
        // both differences are negative, so the share still runs from 0 to 1.
        value = std::clamp((Along(ScrollPosition()) - begin) / (GetScrollEndPos() - begin), 0.0f, BAR_TARGET_LIMIT);
    }
    if (!directly) {
        // From 0.5 towards 1 the bar goes to 0.6, then 0.68. Each step covers only a fifth of the
        // rest, so without the check below it would creep towards the end.
        value = std::lerp(GetScrollbarValue(), value, BAR_EASING);
        if (1 - value <= BAR_EASING_ARRIVED)
            value = 1;
    }
    SetScrollbarValue(value);
}

void ScrollViewBase::SetScrollbarValue(float value) {
    if (scrollbar)
        scrollbar->SetValue(value < BAR_END_SNAP ? 0 : value > 1 - BAR_END_SNAP ? 1 : value);
}

void ScrollViewBase::CheckShowingScrollBar() {
    if (scrollbar)
        scrollbar->Show(!IsAllItemInClipArea());
}
