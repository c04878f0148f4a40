#pragma once

#include "foundation/singleton/SingletonMB.h"
#include "puzzle/tables/TableRows.h"

// What a cat of each level brings home from a walk. Both ends of a range are included.
class TableCatComeBackReward final : public SingletonMB<TableCatComeBackReward> {
public:
    static constexpr std::string_view FILE_PATH = "Table/CatComeBackRewardTable";

    struct Data {
        int Level = 0;
        int CoinFrom = 0;
        int CoinTo = 0;
        int HintFrom = 0;
        int HintTo = 0;

        void VisitColumns(auto visit) {
            visit("Level", Level);
            visit("CoinFrom", CoinFrom);
            visit("CoinTo", CoinTo);
            visit("HintFrom", HintFrom);
            visit("HintTo", HintTo);
        }
    };

    void Init() { LoadTable(); }
    void LoadTable();

    // A level above the highest takes the highest; any other without a row throws.
    const Data& GetData(int level) const { return datas.At(std::min(level, maxLevel)); }

private:
    TableRows<Data, &Data::Level> datas{FILE_PATH};
    int maxLevel = -1;
};
