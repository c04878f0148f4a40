// Holds the shipped texts, templates and pictures against one another and the tables.

#include "engine/core/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/draw/Picture.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Localization.h"
#include "foundation/settings/Constants.h"
#include "puzzle/tables/TableCat.h"
#include "puzzle/tables/TableCatItem.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/game/GameDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Engine;

namespace {

std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> placeholders;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        placeholders.insert(text.substr(open, text.find('}', open) - open + 1));
    return placeholders;
}

void ExpectPicture(const std::string& name) {
    EXPECT_TRUE(Picture::Exists(name)) << name;
}

TEST(Texts, EveryKeyHasAllEightLanguagesWithTheSamePlaceholders) {
    ASSERT_EQ(Localization::Languages(),
              (std::vector<std::string>{"zh-cn", "en", "zh-tw", "ko", "ja", "th", "vi", "ru"}));
    for (const std::string& key : Localization::Keys()) {
        Localization::SetLanguage("en");
        const std::set<std::string> placeholders = PlaceholdersOf(Localization::Get(key));
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            const std::string& text = Localization::Get(key);
            EXPECT_FALSE(text.empty()) << key << " in " << language;
            EXPECT_EQ(PlaceholdersOf(text), placeholders) << key << " in " << language;
            EXPECT_TRUE(!text.starts_with("Pages/") || Resources::Exists(text)) << text;
        }
    }
}

TEST(Resources, EveryCatLoadsWithItsClipsAndWearsEveryItem) {
    GameDriver game;
    const TableCatItem& items = TableCatItem::instance();
    SceneObject& pivot = SceneObject::Create("Pivot");
    for (const int catID : TableCat::instance().GetCatIds()) {
        SceneObject& cat = game.Manager().CreatePlayer(catID, pivot);
        for (const char* clip :
             {"LAniCatIdle_downIdle", "LAniCatIdle_up", "LAniCatClick_down", "LAniCatClick_down2", "LAniCatClick_Idle"})
            EXPECT_GT(cat.GetBelow<Animation>().GetState(clip).Length(), 0);
        for (const int id : items.GetItemIds_Prop())
            game.Manager().CreateCushion(id, cat);
        EXPECT_NE(cat.FindByTag("Box"), nullptr);
        for (const int id : items.GetItemIds_Sticker()) {
            SceneObject& item = game.Manager().CreateItem(id, cat);
            EXPECT_NE(item.Parent(), nullptr) << "cat " << catID << " has no place for item " << id;
            EXPECT_NE(item.FindByTag("Gizmo", Search::All), nullptr) << id;
        }
        ExpectPicture(fmt::format("Thumbnail/Cat/cat_{:04}", catID));
        cat.Destroy();
    }

    for (const int id : items.GetItemIds_Prop())
        ExpectPicture(fmt::format("Picker/box_{:03}_base", id));
    for (const int id : items.GetItemIds_Sticker()) {
        ExpectPicture("Picker/" + items.GetResourceName(id));
        Template("Items/RewardUI/" + items.GetResourceName(id)).Instantiate(&pivot);
    }
}

TEST(Resources, EveryPackLoadsItsPlaceAndItsBlocks) {
    GameDriver game;
    std::vector<TableLevelPack::Data> packs = TableLevelPack::instance().GetAllDatas();
    packs.push_back(TableLevelPack::instance().GetData(Constants::LEVEL_ID_DAILY));
    for (const TableLevelPack::Data& pack : packs) {
        Template(fmt::format("ThemeBg/ThemeBg_{:03}", pack.BgID)).Instantiate();
        ExpectPicture(fmt::format("Thumbnail/Level/Level_{:03}", pack.BgID));
        for (const std::string& style : pack.GetFixedBlocks())
            Template("Block/Fixed/" + style).Instantiate();
        for (const auto orientation : {BlockOrientation::Horizontal, BlockOrientation::Vertical}) {
            for (const int length : {2, 3})
                game.Manager()
                    .GetBlockTemplate(pack.GetBlocksByRandom(), orientation, Tarnex::BlockType::obstacle, length)
                    .Instantiate();
        }
    }
}

// A player who opens a new place expects to see somewhere new: on the list, and behind the board.
TEST(Resources, EveryPackHasAPictureAndASceneryOfItsOwn) {
    GameDriver game;
    std::vector<TableLevelPack::Data> packs = TableLevelPack::instance().GetAllDatas();
    packs.push_back(TableLevelPack::instance().GetData(Constants::LEVEL_ID_DAILY));
    std::map<std::string, int> postcards, sceneries;
    for (const TableLevelPack::Data& pack : packs) {
        SCOPED_TRACE(pack.ID);
        SceneObject& place = Template(fmt::format("ThemeBg/ThemeBg_{:03}", pack.BgID)).Instantiate();
        const std::string scenery = place.FindChild("Scenery")->Get<Sprite>().GetPicture().Name();
        place.Destroy();
        // The same drawing under two names would pass a test of the names alone.
        for (auto& [seen, file] : {std::pair(&postcards, fmt::format("Thumbnail/Level/Level_{:03}.png", pack.BgID)),
                                   std::pair(&sceneries, scenery + ".png")}) {
            const auto [where, isNew] = seen->try_emplace(Resources::Read(file), pack.ID);
            EXPECT_TRUE(isNew) << file << " is the same picture as pack " << where->second << "'s";
        }
    }
}

} // namespace
