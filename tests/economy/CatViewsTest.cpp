/*
 * Builds cat views from their templates on a running title screen and checks the scene objects,
 * depths, texts and touch events that result. Build hangs the template under title/Ui and names it
 * Subject, so the tests can then find its parts by paths such as "Subject/Pivot". The profile
 * tests go through BuildProfileView, which hands the view its pivot before a cat is created. Each
 * test starts a GameDriver of its own.
 */
#include "economy/cats/CatFriendShipView.h"
#include "economy/cats/CatItemImageView.h"
#include "economy/cats/CatProfileView.h"
#include "economy/stickers/ProfileSticker.h"
#include "economy/stickers/ProfileStickerBorder.h"
#include "engine/draw/Sprite.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCat.h"
#include "puzzle/tables/TableCatItem.h"
#include "shell/manager/GameManager.h"
#include "tests/support/EventLog.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

using Engine::SceneObject;

namespace {

// Builds one of the shared templates on the title, under the name "Subject".
template <class View>
View& Build(const GameDriver& game, const char* path) {
    SceneObject& object = Engine::Template(path).Instantiate(&game.Get("title/Ui"));
    object.SetName("Subject");
    return object.Get<View>();
}

CatProfileView& BuildProfileView(const GameDriver& game) {
    auto& view = Build<CatProfileView>(game, "Cat/View");
    view.Init(game.Get("Subject/Pivot"));
    return view;
}

TEST(CatProfileView, EveryCatCarriesEveryDecorationAtItsPlace) {
    GameDriver game;
    CatProfileView& view = BuildProfileView(game);
    const TableCatItem& items = TableCatItem::instance();
    for (const int catID : TableCat::instance().GetCatIds()) {
        SceneObject& cat = view.CreateCat(catID);
        for (const int id : items.GetItemIds_Prop())
            view.CreateCushion(id);
        // Cushions replace one another: however many props were created in the loop above, the
        // point holds one child.
        EXPECT_EQ(cat.FindByName("CushionPoint")->Children().size(), 1u);
        for (const int id : items.GetItemIds_Sticker()) {
            const TableCatItem::Data& item = items.GetData(id);
            // Stickers hang directly on the cat, while other items hang on the part of the cat
            // that the table names in Position.
            if (item.Type == Constants::ITEM_TYPE_STICKER)
                EXPECT_EQ(view.CreateSticker(id).Object().Parent(), &cat);
            else
                EXPECT_EQ(view.CreateItem(id).Object().Parent(), cat.FindByName(item.Position));
        }
    }
    // A new cat takes the place of the former one, so one child remains after going through all
    // the ids.
    EXPECT_EQ(game.Get("Subject/Pivot").Children().size(), 1u);
}

TEST(CatProfileView, EachStickerGoesAboveAllThatTheCatCarries) {
    GameDriver game;
    CatProfileView& view = BuildProfileView(game);
    view.CreateCat(1);
    const int onBareCat = view.GetNextDepth();
    const int hat = view.CreateItem(34).Depth();
    // Each sticker takes three depth levels: with the hat at depth d, the first sticker lies at d
    // + 3 and the second at d + 6.
    EXPECT_EQ(view.CreateSticker(47).Depth(), hat + 3);
    EXPECT_EQ(view.CreateSticker(48).Depth(), hat + 6);

    view.RemoveSticker(48);
    // Removing the same sticker again must change nothing. Counted twice, it would bring the next
    // depth down to hat + 3, the level that sticker 47 still holds.
    view.RemoveSticker(48);
    EXPECT_FALSE(game.IsShown("Subject/item_048"));
    EXPECT_EQ(view.GetNextDepth(), hat + 6);
    // A new cat starts from the bare depth again, although sticker 47 was never removed from the
    // first one.
    view.CreateCat(2);
    EXPECT_EQ(view.GetNextDepth(), onBareCat);
}

TEST(CatProfileView, AStickerOutsideTheDecorationPopupIgnoresTheFinger) {
    GameDriver game;
    CatProfileView& view = BuildProfileView(game);
    view.CreateCat(1);
    SceneObject& sticker = view.CreateSticker(47).Object();
    EventLog events;
    game.Drag(game.PointOf(sticker), game.PointOf(sticker) + 60.0f);
    // The drag starts on the sticker itself, so a sticker that followed the finger would have left
    // its zero position.
    EXPECT_EQ(sticker.LocalPosition(), Engine::Vec3(0));
    EXPECT_THAT(events.Take(), testing::Not(testing::Contains("OnTouchStart_Sticker 47")));
}

TEST(ProfileStickerBorder, FitsItsDecorationAndItsHandleNamesTheKind) {
    GameDriver game;
    CatProfileView& view = BuildProfileView(game);
    view.CreateCat(1);
    view.LoopAni(CatClip::AWAKE);
    // The pose is held still, so that the border and the picture bounds, which are read one after
    // the other, belong to the same moment.
    view.PauseAni();
    auto& border =
        Engine::Template("Items/StickerBorder").Instantiate(&game.Get("title/Ui")).Get<ProfileStickerBorder>();
    const std::pair<ProfileStickerBase*, const char*> cases[] = {
        {&view.CreateItem(29), "OnTouch_DeleteItem 29"},
        {&view.CreateSticker(47), "OnTouch_DeleteSticker 47"},
    };
    for (const auto& [decoration, expected] : cases) {
        // One border serves both decorations, so the second pass also shows that attaching moves
        // it from the item to the sticker.
        border.Attach(decoration->Object(), decoration->ID());
        const Engine::Rect frame = game.Get("StickerBorder/Frame").Get<Engine::Sprite>().WorldBounds();
        const Engine::Rect picture = decoration->StickerBounds();
        EXPECT_LT(glm::distance(frame.Center(), picture.Center()), 1);
        // The frame is 18 units larger than the picture on each axis, which makes 9 on each side
        // because the centres agree.
        EXPECT_NEAR(frame.Size().x - picture.Size().x, 18, 2);
        EXPECT_NEAR(frame.Size().y - picture.Size().y, 18, 2);

        EventLog events;
        game.Tap("StickerBorder/Close");
        EXPECT_THAT(events.Take(), testing::Contains(expected));
    }
}

TEST(CatFriendShipView, TurnsToTheCatWhoseFriendshipChangesUnlessItsOwnIsAtTheTop) {
    GameDriver game(Save().AtStage(1, 8));
    auto& view = Build<CatFriendShipView>(game, "Cat/FriendShip");
    view.Set(1);
    EXPECT_EQ(game.Text("Subject/Gauge"), "0/12");
    UserStorage::AddCatFriendShip(4, 2);
    // The view was set to cat 1 and now shows cat 4 with 2 of 8 points, hence the fill of 0.25
    // below.
    EXPECT_EQ(game.Text("Subject/Gauge"), "2/8");
    EXPECT_FLOAT_EQ(game.Get("Subject/Earned").Get<Engine::Sprite>().fill, 0.25f);

    while (!UserStorage::IsCatLevelMax(1))
        UserStorage::LevelUpCat(1);
    // The view still shows cat 4, so it has to be set back to cat 1, now at its highest level,
    // before the next change.
    view.Set(1);
    UserStorage::AddCatFriendShip(4, 1);
    EXPECT_EQ(game.Text("Subject/Gauge"), "MAX");
    EXPECT_FALSE(game.IsShown("Subject/Earned"));
}

TEST(CatItemImageView, ShowsOnlyTheLastThingSet) {
    GameDriver game;
    auto& view = Build<CatItemImageView>(game, "Cat/ItemImage");
    view.Set(34);
    view.Set(47);
    EXPECT_FALSE(game.IsShown("Subject/item_034"));
    EXPECT_TRUE(game.IsShown("Subject/item_047"));
    // This id is shown by the Cushion sprite and not by an item object of its own, so the sticker
    // before it has to disappear as well.
    view.Set(3);
    EXPECT_FALSE(game.IsShown("Subject/item_047"));
    EXPECT_EQ(game.Get("Subject/Cushion").Get<Engine::Sprite>().GetPicture().Name(), "Picker/box_003_base");
}

} // namespace
