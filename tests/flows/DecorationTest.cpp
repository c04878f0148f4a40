/*
 * Dresses the cat through the profile popup and checks what is worn, stored, drawn on the board
 * and saved as a picture. The helpers open the popup, tap a picker's cell by item id and look the
 * same id up on the cat. Two pictures matter: one is stored when the popup closes, the other is
 * written when the player shares, and both are read back from disk to be compared. Items the save
 * already owns go straight on, while others lead to a purchase or an explanation. The last tests
 * cover failed writes, refused permission and a cushion offered for a video.
 */
#include "economy/profile/CushionScrollView.h"
#include "economy/profile/PanelProfile.h"
#include "economy/profile/StickerScrollViewSubItem.h"
#include "economy/stickers/ProfileSticker.h"
#include "engine/animation/Tweener.h"
#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "platform/content/TutoManager.h"
#include "play/stage/GameControllerBase.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

using Engine::Image;
using Engine::SceneObject;
using Engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// All of these are in the first two rows of their pickers.
constexpr int CUSHION = 3;
constexpr int GLASSES = 41;
constexpr int STICKER = 47;
constexpr int OTHER_STICKER = 48;

// Owning the items matters: picking one then puts it on, where a save without it gets the purchase
// popup.
Save Dresser() {
    return Save().AtStage(1, 12).WithItems({CUSHION, GLASSES, STICKER, OTHER_STICKER});
}

// The button differs by screen, so a test that starts from a board passes its own. The rest of the
// way through the inventory is the same.
void OpenProfile(GameDriver& game, std::string_view collectionButton = "title/BtnCats") {
    game.TapWhenReady(collectionButton);
    game.TapWhenReady("inventory/BtnDress");
    game.WaitForPopup(PopupType::profile);
}

// Leaving by this button also stores the cat's picture, which tests read right afterwards.
void CloseProfile(GameDriver& game) {
    game.Tap("profile/BtnClose");
    game.WaitForPopup(PopupType::inventory);
}

// A picker's cell, or a decoration on the cat.
template <class Component>
SceneObject* FindById(SceneObject& root, int id) {
    // An item's id is borne both by its picker cell and by the decoration on the cat, so the
    // component type decides which of the two is found. The first match wins, and nullptr means
    // there is none.
    for (const Component* component : root.FindAllBelow<Component>()) {
        if (component->ID() == id)
            return &component->Object();
    }
    return nullptr;
}

// Stickers and glasses use the default cell type; cushions need their own, with their tab opened
// first. A failed assertion here ends only this helper, and the test carries on after it.
template <class Cell = StickerScrollViewSubItem>
void Pick(GameDriver& game, int id) {
    // Only cells already in the scene can be found, so the picker gets a few frames to fill first.
    game.Step(5);
    SceneObject* cell = FindById<Cell>(game.Get("profile"), id);
    ASSERT_TRUE(cell) << id;
    game.Tap(*cell);
    game.Settle();
}

SceneObject* OnCat(GameDriver& game, int id) {
    return FindById<ProfileStickerBase>(game.Get("profile"), id);
}

// A cell counts as pulsing while its tweener plays, so every sticker cell is expected to have one.
int PulsingCells(GameDriver& game) {
    return std::ranges::count_if(game.Get("profile").FindAllBelow<StickerScrollViewSubItem>(), [](const auto* cell) {
        return cell->Object().template Get<Engine::Tweener>().IsPlaying();
    });
}

std::string SharedPath() {
    return Engine::Application::CacheFolder() + "/shared img.png";
}

// The file must exist and decode, so call this only after the game has had time to write it.
Image ReadPicture(const std::string& path) {
    return Image::DecodePng(Engine::Files::Read(path).value()).value();
}

// Every share writes to the same path, so a picture needed for a later comparison has to be kept
// from the return value.
Image Share(GameDriver& game) {
    game.Tap("profile/BtnShare");
    game.Step(3);
    return ReadPicture(SharedPath());
}

// Above the cat, where its breathing changes nothing.
auto TopOf(const Image& picture) {
    // Rows count from the bottom, so the top quarter starts at three quarters of the height. A
    // picture 400 high gives rows 300 to 399. Both divisions round down, so the block never runs
    // past the last row.
    return picture.Block(0, picture.Height() * 3 / 4, picture.Width(), picture.Height() / 4).Bytes();
}

TEST(DecorationGuide, LeadsFromTheStageToBuyingTheFirstSticker) {
    GameDriver game(Save().AtStage(1, 6).WithCoins(100));
    TutoManager::SetStageClear(1, 2);
    game.EnterStage(1, 6);
    game.TapWhenReady("TutorialHint/BtnClose");
    EXPECT_TRUE(TutoManager::TutoDecoStep1Finished);

    game.TapWhenReady("Game/BtnCats");
    game.WaitUntilShown("inventory/RedSpot");
    game.TapWhenReady("inventory/BtnDress");
    game.WaitForPopup(PopupType::profile);
    EXPECT_TRUE(TutoManager::TutoDecoStep2Finished);
    EXPECT_EQ(PulsingCells(game), 1);

    // The pulse does not travel with the recycled row.
    game.TurnWheel(game.PointOf("profile/Stickers"), -30);
    // The list keeps rolling after the wheel turns, so the cells are counted once it has had time
    // to rest.
    game.Wait(2);
    EXPECT_EQ(PulsingCells(game), 0);
    game.TurnWheel(game.PointOf("profile/Stickers"), 30);
    game.Wait(2);
    EXPECT_EQ(PulsingCells(game), 1);

    // This sticker is not owned yet, so the tap ends the guide's last step and its pulse, and then
    // leads to the purchase.
    Pick(game, STICKER);
    EXPECT_TRUE(TutoManager::TutoDecoStep3Finished);
    EXPECT_EQ(PulsingCells(game), 0);
    game.TapWhenReady("itemPurchase/BtnBuy");
    game.TapWhenReady("itemRewardConfirm/BtnOK");
    // The sticker costs all 100 coins. It is on the cat right after the purchase, with no second
    // pick.
    EXPECT_EQ(UserStorage::Coin.Get(), 0);
    EXPECT_TRUE(UserStorage::HasItem(STICKER));
    EXPECT_TRUE(OnCat(game, STICKER));
    EXPECT_TRUE(game.IsShown("profile/BtnDetach"));
    // Exactly one event is allowed, so a purchase reported twice would fail here as well.
    EXPECT_THAT(game.Publisher().Events("unlock_decoration"), ElementsAre(HasSubstr(R"("decorationid":"47")")));
}

TEST(Decoration, VideosMakeUpForMissingCoins) {
    GameDriver game(Save().AtStage(1, 12).WithCoins(50));
    OpenProfile(game);
    game.Tap("profile/BtnRewardAD");
    game.WaitForPopup(PopupType::hintStageReward);
    game.WaitForPopup(PopupType::profile);
    // Each video pays 25 coins: 50 becomes 75 here, still short of the price of 100, and the
    // second video below makes up the rest.
    EXPECT_EQ(UserStorage::Coin.Get(), 75);

    Pick(game, STICKER);
    game.Tap("itemPurchase/BtnNoCoin");
    EXPECT_TRUE(game.IsShown("itemPurchase/HintAd"));
    EXPECT_FALSE(game.IsShown("itemPurchase/BtnBuy"));
    game.Tap("itemPurchase/BtnAd");
    game.WaitForPopup(PopupType::hintStageReward);
    // The purchase popup is back on top after the gift, so the player can buy without picking the
    // sticker again.
    game.WaitForPopup(PopupType::itemPurchase);
    EXPECT_EQ(UserStorage::Coin.Get(), 100);
    EXPECT_TRUE(game.CanTap("itemPurchase/BtnBuy"));
}

TEST(Decoration, IsAllInPlaceAfterARestart) {
    // Declared before both launches because they share it: the second one reads what the first has
    // saved.
    const TemporaryFolder save;
    const GameOptions options{.driver = {.folder = save.Path()}};
    // Compares the upper corners of the sticker and the room, with a tolerance of 0.1 for
    // rounding. It runs before and after the restart, so the place itself must be stored, not just
    // the item.
    const auto expectInTheCorner = [](GameDriver& game) {
        const Engine::Rect room = game.Get("profile").Get<PanelProfile>().GetProfileBgBounds();
        ASSERT_TRUE(OnCat(game, STICKER));
        EXPECT_LT(glm::distance(OnCat(game, STICKER)->Get<ProfileSticker>().StickerBounds().max, room.max), 0.1f);
    };
    EarlierLaunch([&] {
        GameDriver game(Dresser(), options);
        OpenProfile(game);
        Pick(game, GLASSES);
        Pick(game, STICKER);
        const Vec2 start = game.PointOf(*OnCat(game, STICKER));
        game.Press(start);
        game.MoveTo(start + Vec2(60, 40), 0.2);
        // Checked while the finger is still down: the sticker has to follow during the drag, not
        // jump at the release.
        EXPECT_LT(glm::distance(game.PointOf(*OnCat(game, STICKER)), start + Vec2(60, 40)), 1);
        // The finger goes on towards the corner, and the sticker must stop where its bounds meet
        // the room's.
        game.MoveTo({715, 1275}, 0.2);
        game.Release();
        expectInTheCorner(game);

        Pick(game, OTHER_STICKER);
        game.Tap("profile/StickerBorder/Close");
        EXPECT_FALSE(OnCat(game, OTHER_STICKER));
        game.Tap("profile/CushionTab");
        Pick<CushionScrollViewSubItem>(game, CUSHION);
        // Leaving with the back key stores no picture, yet the decorations must survive it.
        game.Back();
        EXPECT_FALSE(Engine::Files::Read(GameManager::GetCatProfilePicFilePath(1)));
    });

    GameDriver game({}, options);
    // The title's cat is dressed from storage alone, before the profile has been opened in this
    // launch.
    EXPECT_TRUE(FindById<ProfileStickerBase>(game.Get("title"), GLASSES));
    OpenProfile(game);
    EXPECT_EQ(UserStorage::GetCatCushion(1), CUSHION);
    EXPECT_TRUE(OnCat(game, GLASSES));
    EXPECT_FALSE(OnCat(game, OTHER_STICKER));
    expectInTheCorner(game);
}

// The cat starts with glasses 42 and scarf 27. Picking glasses 41 replaces 42 and leaves the
// scarf, and the check also holds the order. Cushion 5 is not owned, so tapping it explains how to
// get it and cushion 3 stays.
TEST(Decoration, AnItemTakesThePlaceOfItsKindAndAnUnwonCushionIsOnlyExplained) {
    constexpr int OTHER_GLASSES = 42;
    constexpr int SCARF = 27;
    GameDriver game(Dresser().WithItems({OTHER_GLASSES, SCARF}).Wearing(1, CUSHION, {OTHER_GLASSES, SCARF}));
    OpenProfile(game);
    Pick(game, GLASSES);
    game.Tap("profile/CushionTab");
    Pick<CushionScrollViewSubItem>(game, 5);
    game.TapWhenReady("itemGainCondition/BtnOK");
    CloseProfile(game);
    EXPECT_THAT(UserStorage::GetCatItems(1), ElementsAre(GLASSES, SCARF));
    EXPECT_EQ(UserStorage::GetCatCushion(1), CUSHION);
}

TEST(Decoration, ShowsOnTheBoardAtOnce) {
    GameDriver game(Dresser());
    game.EnterStage(1, 12);
    game.WaitForBoard();
    OpenProfile(game, "Game/BtnCats");
    Pick(game, GLASSES);
    CloseProfile(game);
    game.Tap("inventory/BtnClose");
    game.WaitForBoard();
    EXPECT_TRUE(GameControllerBase::gameObjs.front()->FindBelow<ProfileItemSticker>());
    // Solving the stage shows that the board still plays with the cat that was just dressed.
    game.SolveStage();
}

TEST(Decoration, LeavesTheDailyCatInPlace) {
    GameDriver game(Dresser().With([] { UserStorage::FirstAttendance = false; }), {.trustedTime = true});
    game.TapWhenReady("title/BtnDaily");
    game.TapWhenReady("dailyPuzzleEnter/BtnStart");
    game.WaitForScreen(SceneType::DailyPuzzle);
    game.WaitForBoard();
    // Held from before the profile opens, so that the comparison below can tell the same cat from
    // a newly made one.
    const Engine::Handle<SceneObject> cat = GameControllerBase::gameObjs.front();
    OpenProfile(game, "DailyPuzzle/BtnCats");
    Pick(game, GLASSES);
    CloseProfile(game);
    game.Tap("inventory/BtnClose");
    game.WaitForBoard();
    EXPECT_EQ(GameControllerBase::gameObjs.front(), cat);
    EXPECT_THAT(UserStorage::GetCatItems(1), ElementsAre(GLASSES));
    game.SolveStage();
}

// The cat that is away is reached by the visit button, so the helper that taps the dress button
// can't be used. A visit offers no tabs, changes no items and stores no picture.
TEST(Decoration, ACatOutForAWalkKeepsWhatItWears) {
    GameDriver game(
        Dresser().WithCats({2}).Wearing(1, CUSHION, {GLASSES}).With([] { UserStorage::SetRunAway(1, true); }));
    game.Tap("title/BtnCats");
    game.TapWhenReady("inventory/BtnVisit");
    game.WaitForPopup(PopupType::profile);
    EXPECT_FALSE(game.IsShown("profile/Tabs"));
    CloseProfile(game);
    EXPECT_THAT(UserStorage::GetCatItems(1), ElementsAre(GLASSES));
    EXPECT_FALSE(Engine::Files::Read(GameManager::GetCatProfilePicFilePath(1)));
}

TEST(CatPictures, OnlyTheSharedOneHasStickersAndNeitherHasTheSelectionFrame) {
    GameDriver game(Dresser(), {.driver = {.screen = {360, 640}}});
    const std::string storedPath = GameManager::GetCatProfilePicFilePath(1);
    OpenProfile(game);
    const Image bareShared = Share(game);
    CloseProfile(game);
    const Image bareStored = ReadPicture(storedPath);
    EXPECT_TRUE(game.IsShown("inventory/Photo"));
    // The screen is only 360 wide, so these widths show that neither picture is limited to the
    // screen's resolution.
    EXPECT_NEAR(bareShared.Width(), 1192, 4);
    EXPECT_NEAR(bareStored.Width(), 400, 2);
    EXPECT_EQ(bareStored.GetPixel(0, 0).a, 1);

    game.Tap("inventory/BtnDress");
    game.WaitForPopup(PopupType::profile);
    Pick(game, STICKER);
    const Vec2 start = game.PointOf(*OnCat(game, STICKER));
    // The drag lifts the sticker into the top quarter, the only part that the comparisons of the
    // tops look at.
    game.Drag(start, start + Vec2(50, 55));
    ASSERT_TRUE(game.IsShown("profile/StickerBorder"));
    const Image shared = Share(game);
    EXPECT_FALSE(TopOf(shared) == TopOf(bareShared));
    ASSERT_FALSE(game.IsShown("profile/StickerBorder"));
    // The first share took the selection away, so the second is certainly without a frame. Equal
    // tops mean that the first had none either.
    EXPECT_TRUE(TopOf(shared) == TopOf(Share(game)));

    game.Tap(*OnCat(game, STICKER));
    game.Tap("profile/CushionTab");
    Pick<CushionScrollViewSubItem>(game, CUSHION);
    // The sticker is selected again just before closing, so that a frame would show if the stored
    // picture took it in.
    game.Tap(*OnCat(game, STICKER));
    CloseProfile(game);
    const Image stored = ReadPicture(storedPath);
    EXPECT_TRUE(TopOf(stored) == TopOf(bareStored));
    // The file as a whole did change, so the equal tops above are not just the old picture read
    // twice.
    EXPECT_FALSE(stored.Bytes() == bareStored.Bytes());
}

TEST(CatPictures, OneThatCannotBeWrittenLosesNoDecoration) {
    GameDriver game(Dresser());
    // A folder stands where the file should go.
    Engine::Files::Replace(GameManager::GetCatProfilePicFilePath(1) + "/occupant", "");
    OpenProfile(game);
    Pick(game, GLASSES);
    CloseProfile(game);
    // The failure is logged and goes no further: the popup still closes and the glasses are
    // stored.
    EXPECT_THAT(game.LoggedErrors(), Contains(HasSubstr("picture was not saved")));
    EXPECT_THAT(UserStorage::GetCatItems(1), ElementsAre(GLASSES));
}

TEST(CatPictures, AreSharedOnlyWithPermission) {
    GameDriver game(Dresser());
    ScriptedPhone& phone = game.Phone();
    OpenProfile(game);
    phone.permission = ScriptedPhone::Permission::Refused;
    game.Tap("profile/BtnShare");
    game.Wait(1);
    EXPECT_THAT(phone.shares, IsEmpty());
    EXPECT_FALSE(Engine::Files::Read(SharedPath()));
    EXPECT_EQ(phone.startedIntents.size(), 1u);

    phone.permission = ScriptedPhone::Permission::GrantedWhenAsked;
    game.Tap("profile/BtnShare");
    game.Wait(1);
    ASSERT_EQ(phone.shares.size(), 1u);
    EXPECT_EQ(phone.shares[0].file, SharedPath());
    // The count runs on from the refusal, so 1 means that the granted share started no further
    // intent.
    EXPECT_EQ(phone.startedIntents.size(), 1u);
}

// The callback stands for the rest of a chain of popups, and each offer must call it exactly once:
// when declined, when the video fails and when the cushion is won.
TEST(CushionOffer, IsWonByAVideoAndTheChainGoesOnOnceWhateverHappens) {
    constexpr int FOR_TWO_CATS = 1;
    GameDriver game(Save().AtStage(1, 12).WithCats({2}));
    int ends = 0;
    const auto offer = [&] {
        game.Manager().HandleRewardByCatCount(1, [&] { ++ends; });
        game.WaitForPopup(PopupType::itemReward);
    };

    offer();
    // The back key and the close button follow each other, and the callback must still count only
    // one end.
    game.Back();
    game.Tap("itemReward/BtnClose");
    EXPECT_EQ(ends, 1);

    offer();
    game.Publisher().video = ScriptedPublisher::Video::NeverAnswers;
    game.Tap("itemReward/BtnAd");
    game.Wait(60);
    game.TapWhenReady("adLoadingFail/BtnOK");
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(UserStorage::HasItem(FOR_TWO_CATS));

    offer();
    game.Publisher().video = ScriptedPublisher::Video::Plays;
    game.Tap("itemReward/BtnAd");
    game.WaitForPopup(PopupType::itemRewardConfirm);
    EXPECT_TRUE(UserStorage::HasItem(FOR_TWO_CATS));
    // Winning the cushion does not continue the chain yet; that waits for the confirmation to be
    // answered.
    EXPECT_EQ(ends, 2);
    game.Tap("itemRewardConfirm/BtnOK");
    EXPECT_EQ(ends, 3);
}

} // namespace
