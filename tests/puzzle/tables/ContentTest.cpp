// Holds the shipped tables against one another, the puzzle database and the resources that they name.

#include "engine/ui/Localization.h"
#include "puzzle/tables/FieldText.h"
#include "puzzle/tables/PlayerInfos.h"
#include "tests/puzzle/DataTest.h"

#include <set>

using testing::Contains;

namespace {

// The player for whom the tables are balanced.
constexpr int STARS_PER_CLEAR = 2;

void ExpectTemplate(const std::string& path) {
    EXPECT_TRUE(Engine::Template(path).Exists()) << path;
}

} // namespace

class Content : public DataTest {
protected:
    // The members below refer to tables that are filled here, and the checks are made for a new
    // player, as no progress is stored.
    Content() { LoadGameData(); }

    const TablePuzzle& puzzles = TablePuzzle::instance();
    const TableLevelPack& packs = TableLevelPack::instance();
    const TableCat& cats = TableCat::instance();
    const TableCatItem& items = TableCatItem::instance();
    const PlayerInfos& infos = Engine::Template("Cat/PlayerInfos").Instantiate().Get<PlayerInfos>();
};

TEST_F(Content, NamesOnlyWhatExists) {
    std::vector<TableLevelPack::Data> rows = packs.GetAllDatas();
    // The daily pack is not among the rows above, but its names have to exist as well.
    rows.push_back(packs.GetData(Constants::LEVEL_ID_DAILY));
    for (const TableLevelPack::Data& pack : rows) {
        // Adds the pack's ID to each failure below, since most of these checks do not name it.
        SCOPED_TRACE(pack.ID);
        EXPECT_THAT(pack.GetCats(), testing::Each(testing::AnyOfArray(cats.GetCatIds())));
        EXPECT_THAT(pack.GetCushions(), testing::Each(testing::AnyOfArray(items.GetItemIds_Prop())));
        EXPECT_TRUE(Engine::Resources::Exists(fmt::format("Sound/{}.ogg", pack.Bgm)));
        ExpectTemplate(fmt::format("ThemeBg/ThemeBg_{:03}", pack.BgID));
        // The second character of a theme's name picks its folder: a theme called T3 would be
        // looked for at Block/Theme_3/T3_H2.
        for (const std::string& theme : FieldText::Split(pack.Blocks, '|'))
            ExpectTemplate(fmt::format("Block/Theme_{}/{}_H2", theme.at(1), theme));
        for (const std::string& style : pack.GetFixedBlocks())
            ExpectTemplate("Block/Fixed/" + style);
    }
    for (const std::string& language : Engine::Localization::Languages()) {
        Engine::Localization::SetLanguage(language);
        std::set<std::string> titles;
        // Insertion fails on a title already in the set, so two packs with the same title in one
        // language are caught. The set is new for each language.
        for (const TableLevelPack::Data& pack : rows)
            EXPECT_TRUE(titles.insert(Engine::Localization::Get(pack.Title_L10)).second) << language << pack.ID;
    }

    for (const int id : cats.GetCatIds()) {
        EXPECT_TRUE(PlayerInfos::GetPlayerTemplate(id)) << id;
        EXPECT_THAT(infos.GetPlayerIdListForSelectOrder(), Contains(id));
    }
    for (const int id : items.GetItemIds_Prop())
        ExpectTemplate("Box/" + items.GetResourceName(id));
    for (const int id : items.GetItemIds_Sticker())
        ExpectTemplate("Items/" + items.GetResourceName(id));
    // The second of these is the cushion in use in a fresh profile, so a new player must not start
    // on one that the table lacks.
    EXPECT_THAT(items.GetItemIds_Prop(),
                testing::IsSupersetOf({Constants::BASIC_CUSHION_ID_0, UserStorage::CurCushion.Get()}));

    for (int level = 1; level <= 10; ++level) {
        const auto& gift = TableCatComeBackReward::instance().GetData(level);
        EXPECT_EQ(gift.Level, level);
        // Each range must start above zero and not end below its start, so that a gift is worth
        // something whatever is drawn.
        EXPECT_TRUE(0 < gift.CoinFrom && gift.CoinFrom <= gift.CoinTo && 0 < gift.HintFrom &&
                    gift.HintFrom <= gift.HintTo);
    }
}

TEST_F(Content, ATwoStarPlayerIsNeverStuck) {
    int stars = 0;
    for (const int levelID : packs.GetNomalLevelIDs()) {
        const TableLevelPack::Data pack = packs.GetData(levelID);
        EXPECT_EQ(pack.UnlockType, levelID == Constants::LEVEL_ID_BEGIN ? "none" : "paw");
        // Checked before the pack's own stars are added, since a player cannot earn them while it
        // is locked. A first pack of 50 puzzles gives 100 stars, so the next may ask for 100 at
        // most. This relies on the IDs coming in the order of play.
        EXPECT_LE(pack.UnlockValue, stars) << levelID;
        stars += STARS_PER_CLEAR * puzzles.GetPuzzelCount(pack.DbPack);
    }
}

TEST_F(Content, TheTutorialEndsWithACatAndASticker) {
    // Both the cat and the sticker must be first in their lists, so adding a row in front of
    // either breaks this as surely as removing it.
    EXPECT_EQ(packs.GetCatIDs(Constants::LEVEL_ID_BEGIN).front(), 1);
    EXPECT_EQ(cats.GetObtainValue(1), 1);
    EXPECT_EQ(items.GetItemIds_Sticker().front(), 47);
    EXPECT_EQ(items.GetObtainValue(47), 100);
}

TEST_F(Content, OnePlaythroughWinsEveryCatAndCushion) {
    // At worst, cats coming back from walks take two stages in five; the margin is for bad luck in the draws.
    constexpr double PACK_CAT_SHARE = 0.6;
    // Divides the expected friendship, so content passes if it can still be won with well under
    // the average luck.
    constexpr double MARGIN = 1.6;

    int clears = 0;
    std::map<int, double> friendship;
    for (const TableLevelPack::Data& pack : packs.GetAllDatas()) {
        const int stageCount = puzzles.GetPuzzelCount(pack.DbPack);
        const std::vector<int> cast = pack.GetCats();
        clears += stageCount;
        // A pack's points are shared evenly among its cats: 50 stages with three cats give each 50
        // * 2 * 0.6 / 1.6 / 3 = 12.5. A cat in several packs adds them up.
        for (const int id : cast)
            friendship[id] += stageCount * STARS_PER_CLEAR * PACK_CAT_SHARE / MARGIN / static_cast<double>(cast.size());
    }

    std::vector<int> won;
    for (const auto& [id, points] : friendship) {
        if (points < cats.GetObtainValue(id))
            continue;
        won.push_back(id);
        // A cat joins at level 1 and rises once for each full step of points beyond that. If it
        // joins at 10 and a level takes 5, then 22.5 points leave 12 whole ones, two steps, so
        // level 3.
        const int level = 1 + static_cast<int>(points - cats.GetObtainValue(id)) / cats.GetLevelUpValue(id);
        if (const int reward = cats.GetRewardCatByCatLevel(id, level); reward > 0)
            won.push_back(reward);
    }

    for (const int id : items.GetItemIds_Prop()) {
        if (items.GetData(id).ObtainType == Constants::ITEM_OBTAIN_TYPE_CLEAR_COUNT)
            clears -= Constants::CLEAR_COUNT_FOR_SPIN_REWARD + items.GetObtainValue(id);
        else
            EXPECT_TRUE(items.GetData(id).ObtainType == Constants::ITEM_OBTAIN_TYPE_CAT_COUNT &&
                        items.GetObtainValue(id) <= std::ssize(won))
                << id;
    }
    EXPECT_GE(clears, 0);

    // Added last, after the cushions were judged.
    std::ranges::copy(infos.GetSubscriptionPlayerIdList(), std::back_inserter(won));
    // An exact match, so a cat that cannot be won fails, and so does one that is given twice, such
    // as a subscription cat that can also be befriended.
    EXPECT_THAT(won, testing::UnorderedElementsAreArray(cats.GetCatIds()));
}
