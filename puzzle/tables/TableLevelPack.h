#pragma once

#include "foundation/singleton/SingletonMB.h"
#include "puzzle/tables/TableRows.h"

#include <string>

// The catalogue of level packs, with one more row for the daily puzzle. An unknown level id throws.
class TableLevelPack final : public SingletonMB<TableLevelPack> {
public:
    static constexpr std::string_view FILE_PATH = "Table/LevelPackTable";

    // Cats, Blocks, FixedBlock and Box are lists with '|' between the entries; each stage draws one from each.
    struct Data {
        int ID = 0;
        // One of Constants::LEVEL_TYPE_...
        std::string Type;
        // The title for whoever edits the table, and the key of the one that the player sees.
        std::string Title;
        std::string Title_L10;
        std::string Cats;
        int BgID = 0;
        std::string DbTable;
        int DbPack = 0;
        std::string Blocks;
        std::string FixedBlock;
        // One of Constants::LEVEL_UNLOCK_TYPE_..., and the stars or the coins that it takes.
        std::string UnlockType;
        int UnlockValue = 0;
        std::string Bgm;
        std::string Box;

        // These two throw Error for an entry that is not an id.
        std::vector<int> GetCats() const;
        std::vector<int> GetCushions() const;
        std::vector<std::string> GetFixedBlocks() const;
        std::string GetBlocksByRandom() const;

        void VisitColumns(auto visit) {
            visit("ID", ID);
            visit("Type", Type);
            visit("Title", Title);
            visit("Title_L10", Title_L10);
            visit("Cats", Cats);
            visit("BgID", BgID);
            visit("DbTable", DbTable);
            visit("DbPack", DbPack);
            visit("Blocks", Blocks);
            visit("FixedBlock", FixedBlock);
            visit("UnlockType", UnlockType);
            visit("UnlockValue", UnlockValue);
            visit("Bgm", Bgm);
            visit("Box", Box);
        }
    };

    void Init() { LoadTable(); }
    void LoadTable();

    Data GetData(int levelID) const { return datas.At(levelID); }
    int GetLevelPack(int levelID) const { return datas.At(levelID).DbPack; }
    const std::string& GetLevelType(int levelID) const { return datas.At(levelID).Type; }
    // A text key.
    const std::string& GetLevelTitle(int levelID) const { return datas.At(levelID).Title_L10; }
    std::vector<int> GetCatIDs(int levelID) const { return datas.At(levelID).GetCats(); }
    // Each call draws anew.
    int GetCushionID(int levelID) const;
    std::string GetFixedBlock(int levelID) const;

    // The daily row counts.
    int GetLevelCount() const { return static_cast<int>(datas.All().size()); }
    // In the table's order.
    std::vector<int> GetAllLevelIdsExceptDaily() const;
    std::vector<Data> GetAllDatas() const;
    std::vector<int> GetLevelIds(std::string_view levelType) const;
    std::vector<int> GetTravelLevelIDs() const;
    // The home tab: the normal and the hard packs, by id.
    std::vector<int> GetNomalLevelIDs() const;

    // Whether the player has the coins for a travel pack that is still locked.
    bool HasBuyableTravelLevel() const;

private:
    TableRows<Data, &Data::ID> datas{FILE_PATH};
};
