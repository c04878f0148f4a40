/*
 * Loads the rows and notes the highest level, which GetData uses as its ceiling.
 */
#include "puzzle/tables/TableCatComeBackReward.h"

#include "puzzle/tables/CSVUtil.h"

void TableCatComeBackReward::LoadTable() {
    datas.Assign(CSVUtil::Load<Data>(FILE_PATH));
    for (const Data& row : datas.All())
        maxLevel = std::max(maxLevel, row.Level);
}
