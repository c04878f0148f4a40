/*
 * Feeds short CSV texts to the row loader and to the game's tables and checks what comes out.
 * LoadRows() tries the column binding on a plain struct. Load() puts a text in the place of a
 * table's own file, runs Init() on the table's single instance and returns that instance, so the
 * queries after it answer from the test's rows. The last test also sets the coins and the lock
 * state that the pack table consults.
 */
#include "puzzle/profile/GameAuthority.h"
#include "puzzle/tables/CSVUtil.h"
#include "tests/puzzle/DataTest.h"

namespace {

struct Row {
    int ID = 0;
    std::string Type;
    float Rate = 0;
    bool On = false;

    // Hands the members over by reference, so that the visitor can write the cell under each name
    // into them.
    void VisitColumns(auto visit) {
        visit("ID", ID);
        visit("Type", Type);
        visit("Rate", Rate);
        visit("On", On);
    }
    bool operator==(const Row&) const = default;
};

std::vector<Row> LoadRows(std::string text) {
    Engine::Resources::Provide("Rows.csv", std::move(text));
    return CSVUtil::Load<Row>("Rows");
}

// Passed to nobody: the pack table finds it through its base, and sees `locked` change between two
// calls.
struct Game : GameAuthority {
    int CatMaxLevel() const override { return 10; }
    const std::vector<int>& GetSubscriptionPlayerIdList() const override { return noCats; }
    bool IsLevelLocked(int) const override { return locked; }

    std::vector<int> noCats;
    bool locked = true;
};

class Tables : public DataTest {
protected:
    // Reads `text` for the length of the call only, so that other tests find the game's own table.
    template <class Table>
    static Table& Load(std::string text) {
        const std::string path = fmt::format("{}.csv", Table::FILE_PATH);
        // The table's own text must be read before it is replaced. The instance keeps the test's
        // rows after the text is put back, until its next Init().
        std::string own = Engine::Resources::Read(path);
        Engine::Resources::Provide(path, std::move(text));
        Table::instance().Init();
        Engine::Resources::Provide(path, std::move(own));
        return Table::instance();
    }
};

} // namespace

TEST_F(Tables, ColumnsBindByTheirExactName) {
    // "ID " and "type" match no member, so ID stays 0. Of two equal headings the first counts: 5,
    // not 6. Numbers and flags are trimmed, but text keeps its blank: " 7".
    const std::pair<const char*, std::vector<Row>> cases[] = {
        {"", {}},
        {"\nID,Type\n1,a\n2,\n\n", {{1, "a"}, {2, ""}}},
        {"\xEF\xBB\xBFID,Type\r1,a;b|c,extra", {{1, "a;b|c"}}},
        {"ID ,type,Type\n1,a,b", {{0, "b"}}},
        {"ID,ID,Type\n5,6,travel", {{5, "travel"}}},
        {"ID,Type,Rate,On\n +7, 7,-0.5, TRUE ", {{7, " 7", -0.5f, true}}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(LoadRows(text), rows) << text;
}

TEST_F(Tables, AFaultyLineFailsTheLoadByFileAndLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"ID,Type\r\n1,a\r\n", "Rows.csv:2"}, {"ID,Type\n1,a\n2", "Rows.csv:3"},
        {"ID,Type\n1,a\n,b", "Rows.csv:3"},   {"ID\n7up", "Rows.csv:2"},
        {"ID\n2147483648", "Rows.csv:2"},     {"On\n1", "Rows.csv:2"},
    };
    for (const auto& faulty : cases)
        EXPECT_THAT([&] { LoadRows(faulty.first); }, FailsWith(faulty.second));
}

TEST_F(Tables, TheFirstRewardCatThatALevelEarnsWins) {
    // Ids stand in the order of their first rows: 8, 7, 9. Level 3 of cat 5 reaches the values of
    // both 7 and 8, and 8 comes first. A match of "cat_5" by prefix would give 9 at level 1.
    const auto& cats = Load<TableCat>("ID,ObtainType,ObtainValue\n8,paw,1\n7,cat_5,2\n9,cat_55,1\n8,cat_5,3");
    EXPECT_THAT(cats.GetCatIds(), ElementsAre(8, 7, 9));
    EXPECT_THAT(cats.GetCatIdsFrom(9), ElementsAre(9, 8, 7));
    EXPECT_THAT(cats.GetCatIdsFrom(-1), ElementsAre(8, 7, 9));
    EXPECT_EQ(cats.GetRewardCatByCatLevel(5, 3), 8);
    EXPECT_EQ(cats.GetRewardCatByCatLevel(5, 2), 7);
    EXPECT_EQ(cats.GetRewardCatByCatLevel(5, 1), -1);
    EXPECT_THAT([&] { cats.GetObtainValue(3); }, FailsWith("CatTable has no row 3"));
}

TEST_F(Tables, PickersListTheirOwnKindsInShowOrder) {
    // Face items share the sticker list, and ShowOrder decides, not the id: 4 (2) precedes 2 (8).
    const auto& items = Load<TableCatItem>("ID,Type,ShowOrder\n1,Box,9\n2,Face,8\n3,Box,1\n4,Sticker,2");
    EXPECT_THAT(items.GetItemIds_Prop(), ElementsAre(3, 1));
    EXPECT_THAT(items.GetItemIds_Sticker(), ElementsAre(4, 2));
}

TEST_F(Tables, ACatAboveTheHighestLevelBringsTheHighestGift) {
    EXPECT_EQ(Load<TableCatComeBackReward>("Level,CoinTo\n2,20\n1,10").GetData(9).CoinTo, 20);
}

TEST_F(Tables, PacksFallIntoTabsAndATravelPackIsBuyableWhileLocked) {
    const auto& packs =
        Load<TableLevelPack>("ID,Type,UnlockValue\n3,normal,0\n1,hard,0\n2,normal,0\n101,travel,100\n500000,daily,0");
    EXPECT_THAT(packs.GetNomalLevelIDs(), ElementsAre(1, 2, 3));
    EXPECT_THAT(packs.GetAllLevelIdsExceptDaily(), ElementsAre(3, 1, 2, 101));

    Game game;
    // One coin short of the pack's UnlockValue of 100; the exact price is enough.
    UserStorage::Coin = 99;
    EXPECT_FALSE(packs.HasBuyableTravelLevel());
    UserStorage::Coin = 100;
    EXPECT_TRUE(packs.HasBuyableTravelLevel());
    game.locked = false;
    EXPECT_FALSE(packs.HasBuyableTravelLevel());
}
