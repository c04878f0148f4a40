/*
 * Cuts a flat list of cat ids into the rows of a grid.
 */
#include "economy/collection/CatRow.h"

ScrollViewBase::Records CatRow::Cut(const std::vector<int>& catIDs, int perRow) {
    const int count = static_cast<int>(catIDs.size());
    ScrollViewBase::Records rows;
    // Seven ids with perRow 3 start rows at 0, 3 and 6, the last holding one id. perRow must be
    // above 0, or the loop never ends.
    for (int first = 0; first < count; first += perRow) {
        std::vector<int> ids(catIDs.begin() + first, catIDs.begin() + std::min(first + perRow, count));
        rows.push_back(std::make_shared<CatRow>(first, std::move(ids)));
    }
    return rows;
}
