/*
 * Loads the cats and answers by id or by a pass over the rows in table order. Rewards are found by
 * reading the other cat's id out of ObtainType.
 */
#include "puzzle/tables/TableCat.h"

#include "puzzle/tables/CSVUtil.h"

#include <algorithm>

namespace {

bool IsRewardFor(const TableCat::Data& row, int catID) {
    if (row.ObtainType.find("cat") == std::string::npos)
        return false;
    const std::vector<std::string> pieces = FieldText::Split(row.ObtainType, '_');
    int parentID = 0;
    if (pieces.size() < 2 || !FieldText::Read(pieces[1], parentID))
        throw Engine::Error("{}: \"{}\" of cat {} names no cat", TableCat::FILE_PATH, row.ObtainType, row.ID);
    // "cat_5" is a reward for cat 5 alone.
    return parentID == catID;
}

} // namespace

void TableCat::LoadTable() {
    datas.Assign(CSVUtil::Load<Data>(FILE_PATH));
}

std::vector<int> TableCat::GetCatIds() const {
    return datas.KeysWhere([](const Data&) { return true; });
}

std::vector<int> TableCat::GetCatIdsFrom(int first) const {
    std::vector<int> ids = GetCatIds();
    // Only the found id moves; the rest keep their order. With 3 first, 1, 2, 3, 4 becomes 3, 1,
    // 2, 4.
    if (const auto found = std::ranges::find(ids, first); found != ids.end())
        std::rotate(ids.begin(), found, found + 1);
    return ids;
}

int TableCat::GetRewardCatByCatLevel(int catID, int catLevel) const {
    for (const Data& row : datas.All()) {
        // A malformed "cat" row throws when the search reaches it, whichever cat was asked for.
        if (IsRewardFor(row, catID) && catLevel >= row.ObtainValue)
            return row.ID;
    }
    return -1;
}
