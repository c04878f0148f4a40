#pragma once

#include "shell/lists/GridRow.h"

class PanelProfile;
class StickerScrollViewSubItem;

// The profile popup's grid of stickers and of things to wear.
class StickerScrollView final : public ScrollViewBase {
public:
    static constexpr int ITEM_COUNT_PER_VIEW = 4;

    void SetDatas(PanelProfile& profile);
};

// One row of that grid.
class StickerScrollViewItem final : public ScrollViewItemBase {
public:
    struct Data : GridRow {
        Data(int dataID, std::vector<int> itemIds, PanelProfile& profile);

        Engine::Handle<PanelProfile> profile;
    };

    void SetData(Record record) override;

private:
    void DeclareFields(Engine::Fields& fields) override;

    std::vector<Engine::Handle<StickerScrollViewSubItem>> subItems;
};
