#pragma once

#include "foundation/singleton/SingletonMB.h"
#include "puzzle/tables/TableRows.h"

#include <string>

// The catalogue of cats: what each one asks before it joins, and for each level after that. An unknown id throws.
class TableCat final : public SingletonMB<TableCat> {
public:
    static constexpr std::string_view FILE_PATH = "Table/CatTable";

    struct Data {
        int ID = 0;
        // "cat_5" makes this cat the reward for raising cat 5.
        std::string ObtainType;
        // The friendship at which it joins; for a reward cat, the level that the other cat must reach.
        int ObtainValue = 0;
        int LevelUpValue = 0;
        // How much likelier the better half of its come-back gifts is, in percent.
        int HighRewardWeight = 0;

        void VisitColumns(auto visit) {
            visit("ID", ID);
            visit("ObtainType", ObtainType);
            visit("ObtainValue", ObtainValue);
            visit("LevelUpValue", LevelUpValue);
            visit("HighRewardWeight", HighRewardWeight);
        }
    };

    void Init() { LoadTable(); }
    void LoadTable();

    std::vector<int> GetCatIds() const;
    // The same, with `first` moved to the front when it is one of them.
    std::vector<int> GetCatIdsFrom(int first) const;
    const std::string& GetObtainType(int id) const { return datas.At(id).ObtainType; }
    int GetObtainValue(int id) const { return datas.At(id).ObtainValue; }
    int GetLevelUpValue(int id) const { return datas.At(id).LevelUpValue; }
    int GetHighRewardWeight(int id) const { return datas.At(id).HighRewardWeight; }
    // The same for every cat: any of them can join by friendship.
    bool IsObtainTypePaw(int /*id*/) const { return true; }
    int GetFeelMax(int /*id*/) const { return FEEL_MAX; }

    // The first cat in the table that `catID` has earned by reaching `catLevel`, owned or not; else -1.
    int GetRewardCatByCatLevel(int catID, int catLevel) const;

private:
    static constexpr int FEEL_MAX = 100;

    TableRows<Data, &Data::ID> datas{FILE_PATH};
};
