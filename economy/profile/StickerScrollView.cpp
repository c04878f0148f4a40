/*
 * Feeds the picker's scrolling grid: the table's IDs are cut into rows, and each row passes its
 * IDs and the panel on to its cells.
 */
#include "economy/profile/StickerScrollView.h"

#include "economy/profile/PanelProfile.h"
#include "economy/profile/StickerScrollViewSubItem.h"
#include "engine/scene/Fields.h"
#include "puzzle/tables/TableCatItem.h"

static const Engine::Registration<StickerScrollView> listRegistration;
static const Engine::Registration<StickerScrollViewItem> rowRegistration;

void StickerScrollView::SetDatas(PanelProfile& profile) {
    // At four cells to a row, ten IDs need three rows, the last with two cells filled.
    const std::vector<int> ids = TableCatItem::instance().GetItemIds_Sticker();
    SetDataListShowingFirst(GridRow::Cut<StickerScrollViewItem::Data>(ids, ITEM_COUNT_PER_VIEW, profile), true);
}

// Each row carries the panel because its cells ask it what is attached.
StickerScrollViewItem::Data::Data(int dataID, std::vector<int> itemIds, PanelProfile& profile)
    : GridRow(dataID, std::move(itemIds)), profile(profile) {}

void StickerScrollViewItem::DeclareFields(Engine::Fields& fields) {
    ScrollViewItemBase::DeclareFields(fields);
    fields.Add("subItems", subItems);
}

void StickerScrollViewItem::SetData(Record record) {
    // The record is moved into the base here, so the row is read back through RealData and not
    // from the parameter.
    ScrollViewItemBase::SetData(std::move(record));
    const Data& row = RealData<Data>();
    row.Fill(subItems, *row.profile);
}
