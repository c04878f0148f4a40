#pragma once

#include "shell/lists/GridRow.h"

class CatProfileButton;

// The collection's grid of every cat in the game.
class CatInvenScrollView final : public ScrollViewBase {
public:
    static constexpr int COUNT_PER_VIEW = 3;

    void SetDatas() { SetDataListShowingFirst(GetDatas(), false); }

    // Owned cats, then those met, then the rest; within each, the more generous first, and then by id.
    static Records GetDatas();
};

// One row of that grid.
class CatInvenScrollViewItem final : public ScrollViewItemBase {
public:
    using Data = GridRow;

    void SetData(Record record) override;

private:
    void DeclareFields(Engine::Fields& fields) override;

    std::vector<Engine::Handle<CatProfileButton>> catProfileButtons;
};
