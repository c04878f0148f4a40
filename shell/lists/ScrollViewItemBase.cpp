#include "shell/lists/ScrollViewItemBase.h"

#include "engine/scene/Fields.h"
#include "shell/lists/ScrollViewBase.h"

void ScrollViewItemBase::DeclareFields(Engine::Fields& fields) {
    fields.Add("moveLimitMark", moveLimitMark);
}

void ScrollViewItemBase::Init(int wrapIndex, ScrollViewBase& list) {
    this->wrapIndex = wrapIndex;
    scrollView = list;
    if (!moveLimitMark)
        return;
    // The marker is one of the children, so it lies at its true distance only while the row is not shifted.
    MoveVisual(0);
    moveLimit = std::abs(moveLimitMark->LocalPosition().x);
    if (children.empty()) {
        for (Engine::SceneObject* child : Object().Children())
            children.push_back({child, child->LocalPosition()});
    }
}

void ScrollViewItemBase::MoveVisual(float moveX) {
    if (std::exchange(curMoveX, moveX) == moveX)
        return;
    for (const RestingChild& child : children)
        child.object->SetLocalPosition(child.localPos + Engine::Vec3(moveX, 0, 0));
}

void ScrollViewItemBase::ThrowWrongRecord(std::string_view typeName) const {
    throw Engine::Error("the row {} does not hold a {}", Object().Path(), typeName);
}
