#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <limits>

namespace Engine {

// Makes a few rows serve a list of any length. Its children lie in slots one item size apart along the axis of the
// ScrollView above it, and a row that falls behind the window goes round to the other end. Slot 0 is at its origin;
// slots count up to the right, and are negative downwards.
// Fields: itemSize; minIndex, maxIndex (the slots that exist; endless unless given).
class WrapContent : public Component {
public:
    int itemSize = 100;
    int minIndex = std::numeric_limits<int>::min();
    int maxIndex = std::numeric_limits<int>::max();
    // Runs for each row that is put in a slot. `wrapIndex` is the row's place in the order of the last sort.
    std::function<void(SceneObject& row, int wrapIndex, int realIndex)> onInitializeItem;

    // Both take the present children as the rows, and put them in the slots from 0 on.
    void SortByName();
    void SortByPosition();

    // Moves each row to that of its slots which is nearest to the window. The scroll view calls this as it moves.
    virtual void Wrap();

    bool HasStarted() const { return hasStarted; }
    // The stretch of the axis that a row occupies, in this object's units.
    Rect SlotOf(const SceneObject& row) const;

    void DeclareFields(Fields& fields) override;

protected:
    void OnStarted() override;

private:
    // 0 for x, 1 for y.
    int Axis() const;
    void LayOut(const std::vector<SceneObject*>& sorted);
    void Put(SceneObject& row, int wrapIndex, int slot);

    std::vector<Handle<SceneObject>> rows;
    bool hasStarted = false;
};

} // namespace Engine
