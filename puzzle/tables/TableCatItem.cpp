/*
 * Loads the items and picks ids out of them by type, by how they are obtained, or by both. The two
 * picker lists are then sorted by ShowOrder.
 */
#include "puzzle/tables/TableCatItem.h"

#include "foundation/settings/Constants.h"
#include "puzzle/tables/CSVUtil.h"

void TableCatItem::LoadTable() {
    datas.Assign(CSVUtil::Load<Data>(FILE_PATH));
}

std::vector<int> TableCatItem::GetItemIdsByType(std::string_view itemType) const {
    return datas.KeysWhere([&](const Data& row) { return row.Type == itemType; });
}

std::vector<int> TableCatItem::GetItemIds(std::string_view obtainType) const {
    return datas.KeysWhere([&](const Data& row) { return row.ObtainType == obtainType; });
}

std::vector<int> TableCatItem::GetItemIds(std::string_view itemType, std::string_view obtainType) const {
    return datas.KeysWhere([&](const Data& row) { return row.Type == itemType && row.ObtainType == obtainType; });
}

std::vector<int> TableCatItem::GetItemIds_Prop() const {
    std::vector<int> ids = GetItemIdsByType(Constants::ITEM_TYPE_BOX);
    SortItemIDsByShowOrder(ids);
    return ids;
}

std::vector<int> TableCatItem::GetItemIds_Sticker() const {
    // Everything that is not a box lands here, so an item of a new type would show among the
    // stickers without a change to this test.
    std::vector<int> ids = datas.KeysWhere([](const Data& row) { return row.Type != Constants::ITEM_TYPE_BOX; });
    SortItemIDsByShowOrder(ids);
    return ids;
}

void TableCatItem::SortItemIDsByShowOrder(std::vector<int>& itemIds) const {
    // Items with the same ShowOrder keep the order they came in. Each id is looked up while
    // sorting, so an unknown one throws.
    std::ranges::stable_sort(itemIds, {}, [this](int id) { return GetData(id).ShowOrder; });
}
