#pragma once

#include "shell/lists/GridRow.h"

namespace Engine {
class Sprite;
class UiButton;
} // namespace Engine

// The profile popup's grid of cushions.
class CushionScrollView final : public ScrollViewBase {
public:
    static constexpr int ITEM_COUNT_PER_VIEW = 4;

    void SetDatas();
};

// One cushion. A press lays it under the cat, or tells how it can be won.
class CushionScrollViewSubItem final : public Engine::Component {
public:
    void Set(int id);
    int ID() const { return id; }

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnCreated() override;
    void OnClick_GainCondition();

    Engine::Handle<Engine::UiButton> btnSelect;
    Engine::Handle<Engine::UiButton> btnGainCondition;
    Engine::Handle<Engine::SceneObject> stateHas;
    Engine::Handle<Engine::SceneObject> stateNoHas;
    Engine::Handle<Engine::Sprite> img;
    Engine::Handle<Engine::Sprite> imgNoHas;
    int id = -1;
};

// One row of the grid.
class CushionScrollViewItem final : public ScrollViewItemBase {
public:
    using Data = GridRow;

    void SetData(Record record) override;

private:
    void DeclareFields(Engine::Fields& fields) override;

    std::vector<Engine::Handle<CushionScrollViewSubItem>> subItems;
};
