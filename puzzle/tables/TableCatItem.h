#pragma once

#include "foundation/singleton/SingletonMB.h"
#include "puzzle/tables/TableRows.h"

#include <string>

// The catalogue of cushions, things to wear and stickers. An unknown id throws.
class TableCatItem final : public SingletonMB<TableCatItem> {
public:
    static constexpr std::string_view FILE_PATH = "Table/CatItemTable";

    struct Data {
        int ID = 0;
        // One of Constants::ITEM_TYPE_..., and one of Constants::ITEM_OBTAIN_TYPE_...
        std::string Type;
        std::string ObtainType;
        // The number of cats or of clears that wins it, or its price in coins.
        int ObtainValue = 0;
        // Its template, without the folder.
        std::string Resource;
        // The point of the cat that holds it, one item at a time; empty for the cat itself.
        std::string Position;
        int ShowOrder = 0;
        int RewardOrder = 0;

        void VisitColumns(auto visit) {
            visit("ID", ID);
            visit("Type", Type);
            visit("ObtainType", ObtainType);
            visit("ObtainValue", ObtainValue);
            visit("Resource", Resource);
            visit("Position", Position);
            visit("ShowOrder", ShowOrder);
            visit("RewardOrder", RewardOrder);
        }
    };

    void Init() { LoadTable(); }
    void LoadTable();

    const Data& GetData(int id) const { return datas.At(id); }
    int GetObtainValue(int id) const { return GetData(id).ObtainValue; }
    const std::string& GetResourceName(int id) const { return GetData(id).Resource; }

    // In the table's order.
    std::vector<int> GetItemIdsByType(std::string_view itemType) const;
    std::vector<int> GetItemIds(std::string_view obtainType) const;
    std::vector<int> GetItemIds(std::string_view itemType, std::string_view obtainType) const;

    // The cushions, and everything but the cushions, in the order in which the pickers list them.
    std::vector<int> GetItemIds_Prop() const;
    std::vector<int> GetItemIds_Sticker() const;
    void SortItemIDsByShowOrder(std::vector<int>& itemIds) const;

private:
    TableRows<Data, &Data::ID> datas{FILE_PATH};
};
