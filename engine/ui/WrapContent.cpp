/*
 * Reuses a fixed set of rows by moving them between slots. A sort records the rows and puts them
 * in the first slots; Wrap then shifts a row by whole multiples of the row count, so that no two
 * rows claim the same slot. Both place rows through Put, which also tells the listener which slot
 * to show.
 */
#include "engine/ui/WrapContent.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

const Registration<WrapContent> registration;

const ScrollView& ViewAbove(const SceneObject& object) {
    const ScrollView* view = object.FindAbove<ScrollView>();
    if (!view)
        throw Error("the wrap content {} is not in a scroll view", object.Path());
    return *view;
}

} // namespace

void WrapContent::SortByName() {
    std::vector<SceneObject*> sorted = Object().Children();
    std::ranges::stable_sort(sorted, {}, &SceneObject::Name);
    LayOut(sorted);
}

void WrapContent::SortByPosition() {
    std::vector<SceneObject*> sorted = Object().Children();
    // Height is negated so that the topmost row sorts first, matching the downward slots that
    // LayOut hands out.
    std::ranges::stable_sort(sorted, {}, [axis = Axis()](const SceneObject* row) {
        return axis == 0 ? row->LocalPosition().x : -row->LocalPosition().y;
    });
    LayOut(sorted);
}

void WrapContent::Wrap() {
    const int axis = Axis();
    const Rect window = ViewAbove(Object()).WindowIn(Object());
    const int count = static_cast<int>(rows.size());
    // Rows that do not fill the window have nowhere out of sight to go round.
    if (count * itemSize <= window.Size()[axis])
        return;

    const double middle = window.Center()[axis] / itemSize;
    // Put runs outside code, which may sort again and replace the rows during the loop, so the
    // loop walks a copy.
    const std::vector<Handle<SceneObject>> snapshot = rows;
    for (int index = 0; index < count; ++index) {
        SceneObject* row = snapshot[index].Get();
        if (!row || row->Parent() != &Object())
            continue;
        const double slot = std::round(row->LocalPosition()[axis] / itemSize);
        // The slot is a double, so subtracting it from the default limits cannot overflow an int.
        const double fewestTurns = std::ceil((minIndex - slot) / count);
        const double mostTurns = std::floor((maxIndex - slot) / count);
        // No slot of this row lies within the limits: with 5 rows and limits 0 to 2, slot 3 gives
        // 0 and -1 turns.
        if (fewestTurns > mostTurns)
            continue;
        // With 5 rows and the window's middle at slot 6, the row in slot 0 makes round(1.2) = 1
        // turn and lands in slot 5, unless maxIndex is below 5.
        const double turns = std::clamp(std::round((middle - slot) / count), fewestTurns, mostTurns);
        if (turns != 0)
            Put(*row, index, static_cast<int>(slot + turns * count));
    }
}

Rect WrapContent::SlotOf(const SceneObject& row) const {
    Vec2 size(0);
    size[Axis()] = itemSize;
    return Rect::Around(row.LocalPosition(), size);
}

void WrapContent::DeclareFields(Fields& fields) {
    fields.Add("itemSize", itemSize);
    fields.Add("minIndex", minIndex);
    fields.Add("maxIndex", maxIndex);
}

void WrapContent::OnStarted() {
    // A sort made before the start keeps its order.
    if (rows.empty())
        SortByPosition();
    Wrap();
    hasStarted = true;
}

int WrapContent::Axis() const {
    return ViewAbove(Object()).GetMovement() == ScrollView::Movement::vertical ? 1 : 0;
}

void WrapContent::LayOut(const std::vector<SceneObject*>& sorted) {
    rows.assign(sorted.begin(), sorted.end());
    const int step = Axis() == 0 ? 1 : -1;
    for (int index = 0; SceneObject * row : sorted) {
        Put(*row, index, index * step);
        ++index;
    }
}

void WrapContent::Put(SceneObject& row, int wrapIndex, int slot) {
    Vec3 position = row.LocalPosition();
    position[Axis()] = static_cast<float>(slot) * itemSize;
    row.SetLocalPosition(position);
    Call(onInitializeItem, row, wrapIndex, slot);
}

} // namespace Engine
