// Holds the shipped texts, templates and pictures against one another and the tables.

#include "engine/core/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/draw/Image.h"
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

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace Engine;

namespace {

// Collects the parts from an opening brace to the next closing one, braces included. Being a set,
// it ignores order and repetition, so "{0} of {1}" and "{1}: {0}" count as equal.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> placeholders;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        placeholders.insert(text.substr(open, text.find('}', open) - open + 1));
    return placeholders;
}

void ExpectPicture(const std::string& name) {
    EXPECT_TRUE(Picture::Exists(name)) << name;
}

// The daily pack is fetched by its ID and appended, so that the checks on places and blocks cover
// it too.
std::vector<TableLevelPack::Data> PacksAndTheDaily() {
    std::vector<TableLevelPack::Data> packs = TableLevelPack::instance().GetAllDatas();
    packs.push_back(TableLevelPack::instance().GetData(Constants::LEVEL_ID_DAILY));
    return packs;
}

// The relative luminance of an sRGB colour, as WCAG defines it for the contrast of a sign against its ground.
double Luminance(Color color) {
    // Channels run from 0 to 1; black comes out as 0 and white as 1.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double Contrast(Color one, Color other) {
    // The braces matter: this form of minmax returns copies, while the two-argument form would
    // return references to temporaries that are gone by the next line.
    const auto [dark, light] = std::minmax({Luminance(one), Luminance(other)});
    // Equal colours give 1, and white on black gives 1.05 / 0.05 = 21, in either order of the
    // arguments.
    return (light + 0.05) / (dark + 0.05);
}

// The least contrast between a chevron, as faint as it is drawn now, and the floor under its stroke.
double LeastContrast(const Sprite& chevron, const Image& stroke, const Sprite& board, const Image& floor) {
    // The sprite's alpha is multiplied by the opacity of its object and of all the parents, so a
    // fade counts wherever it is applied: 0.8 under a parent at 0.5 gives 0.4.
    float opacity = chevron.color.a;
    for (const SceneObject* object = &chevron.Object(); object; object = object->Parent())
        opacity *= object->Opacity();
    const Rect at = chevron.WorldBounds();
    const Rect under = board.WorldBounds();
    double least = INFINITY;
    for (int y = 0; y < stroke.Height(); ++y) {
        for (int x = 0; x < stroke.Width(); ++x) {
            // Only fully opaque pixels are judged; the soft edge blends into the floor and would
            // pull the minimum down.
            if (stroke.GetPixel(x, y).a < 1)
                continue;
            // Goes from the pixel's centre to the world and from there to a pixel of the floor
            // picture. Both pictures are taken to fill their bounds upright, and the chevron has
            // to lie within the board for the floor lookup to stay inside the image.
            const Vec2 point = at.min + (Vec2(x, y) + 0.5f) / Vec2(stroke.Width(), stroke.Height()) * at.Size();
            const Vec2 spot = (point - under.min) / under.Size() * Vec2(floor.Width(), floor.Height());
            const Color ground = floor.GetPixel(static_cast<int>(spot.x), static_cast<int>(spot.y));
            // Mixes the chevron over the floor as it appears on screen; at opacity 0 only the
            // floor remains and the contrast is 1.
            least = std::min(least, Contrast(Lerp(ground, chevron.color, opacity), ground));
        }
    }
    return least;
}

TEST(Texts, EveryKeyHasAllEightLanguagesWithTheSamePlaceholders) {
    // The order is compared too, and a mismatch ends the test before any text is read.
    ASSERT_EQ(Localization::Languages(),
              (std::vector<std::string>{"zh-cn", "en", "zh-tw", "ko", "ja", "th", "vi", "ru"}));
    for (const std::string& key : Localization::Keys()) {
        // English supplies the reference set, which the other languages are then held against.
        Localization::SetLanguage("en");
        const std::set<std::string> placeholders = PlaceholdersOf(Localization::Get(key));
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            const std::string& text = Localization::Get(key);
            EXPECT_FALSE(text.empty()) << key << " in " << language;
            EXPECT_EQ(PlaceholdersOf(text), placeholders) << key << " in " << language;
            // A text that starts with "Pages/" is the name of a resource and must exist; other
            // texts pass this check.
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
        // A length above zero shows that the clip holds some animation and not just a name.
        for (const char* clip :
             {"LAniCatIdle_downIdle", "LAniCatIdle_up", "LAniCatClick_down", "LAniCatClick_down2", "LAniCatClick_Idle"})
            EXPECT_GT(cat.GetBelow<Animation>().GetState(clip).Length(), 0);
        for (const int id : items.GetItemIds_Prop())
            game.Manager().CreateCushion(id, cat);
        EXPECT_NE(cat.FindByTag("Box"), nullptr);
        for (const int id : items.GetItemIds_Sticker()) {
            SceneObject& item = game.Manager().CreateItem(id, cat);
            // An item without a parent found no place on this cat to be attached to.
            EXPECT_NE(item.Parent(), nullptr) << "cat " << catID << " has no place for item " << id;
            EXPECT_NE(item.FindByTag("Gizmo", Search::All), nullptr) << id;
        }
        ExpectPicture(fmt::format("Thumbnail/Cat/cat_{:04}", catID));
        // Takes the cushions and stickers with it, so the next cat starts bare.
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
    for (const TableLevelPack::Data& pack : PacksAndTheDaily()) {
        Template(fmt::format("ThemeBg/ThemeBg_{:03}", pack.BgID)).Instantiate();
        ExpectPicture(fmt::format("Thumbnail/Level/Level_{:03}", pack.BgID));
        for (const std::string& style : pack.GetFixedBlocks())
            Template("Block/Fixed/" + style).Instantiate();
        // Two orientations and two lengths make four obstacles per pack. The style is drawn anew
        // for each, so one run need not touch every style.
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
    std::map<std::string, int> postcards, sceneries;
    for (const TableLevelPack::Data& pack : PacksAndTheDaily()) {
        SCOPED_TRACE(pack.ID);
        SceneObject& place = Template(fmt::format("ThemeBg/ThemeBg_{:03}", pack.BgID)).Instantiate();
        // The name is copied before the place is destroyed, as the sprite goes with it.
        const std::string scenery = place.FindChild("Scenery")->Get<Sprite>().GetPicture().Name();
        place.Destroy();
        // The same drawing under two names would pass a test of the names alone.
        for (auto& [seen, file] : {std::pair(&postcards, fmt::format("Thumbnail/Level/Level_{:03}.png", pack.BgID)),
                                   std::pair(&sceneries, scenery + ".png")}) {
            // The file's contents are the key and the pack is the value. A repeat leaves the first
            // entry in place, so the message can name the pack that had the picture first.
            const auto [where, isNew] = seen->try_emplace(Resources::Read(file), pack.ID);
            EXPECT_TRUE(isNew) << file << " is the same picture as pack " << where->second << "'s";
        }
    }
}

// The chevrons are the sign of the way out: in every place and light they stand out from the floor under them, at the
// faintest of their pulse as well.
TEST(Resources, EveryExitStandsOutFromTheFloorAsItPulses) {
    GameDriver game;
    const Image stroke = Picture("ThemeBg/chevron").Pixels();
    std::set<int> places;
    for (const TableLevelPack::Data& pack : PacksAndTheDaily()) {
        // A background used by several packs is measured once.
        if (!places.insert(pack.BgID).second)
            continue;
        SCOPED_TRACE(pack.ID);
        SceneObject& place = Template(fmt::format("ThemeBg/ThemeBg_{:03}", pack.BgID)).Instantiate();
        const Sprite& board = place.FindChild("Board")->Get<Sprite>();
        const Image floor = board.GetPicture().Pixels();
        Animation& pulse = place.FindChild("Exit")->Get<Animation>();
        const float loop = pulse.GetState(pulse.DefaultClip()).Length();
        // With a length of 0 the loop below would not run, and the minimum would stay infinite and
        // pass without a measurement.
        ASSERT_GT(loop, 0);
        double least = INFINITY;
        // Steps through one full pulse frame by frame, keeping the lowest contrast of both
        // chevrons, so the faintest moment decides.
        for (float waited = 0; waited < loop; waited += GameDriver::FRAME_SECONDS) {
            game.Step();
            for (const char* chevron : {"Exit/Chevron1", "Exit/Chevron2"})
                least = std::min(least, LeastContrast(place.FindChild(chevron)->Get<Sprite>(), stroke, board, floor));
        }
        // On a floor of luminance 0.1, a ratio of 3 asks for a drawn chevron of at least 0.4,
        // since 0.45 / 0.15 = 3.
        EXPECT_GE(least, 3) << "the exit of background " << pack.BgID;
        place.Destroy();
    }
}

} // namespace
