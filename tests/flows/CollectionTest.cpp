/*
 * Follows cats from the first friendship point to the collection grid, out on a walk and home
 * again. Most tests shape a profile with Save, act through the real popups and then compare
 * UserStorage with what the screen showed. Gifts and the wanderer's return may vary between runs,
 * so those tests read the amount from the popup or play on until the return happens, and expect no
 * fixed number.
 */
#include "economy/awards/PanelLevelup.h"
#include "economy/awards/PlayerGetChecker.h"
#include "economy/collection/CatInvenScrollView.h"
#include "economy/collection/CatProfileButton.h"
#include "economy/walks/PanelComeBackConfirm.h"
#include "engine/core/Files.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCat.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

using Engine::SceneObject;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

void OpenCollection(GameDriver& game) {
    game.Tap("title/BtnCats");
    game.WaitForPopup(PopupType::inventory);
}

// Searches the cells that the grid holds at this moment. Scrolling gives a cell to another cat, so
// look the cell up again after each change and do not keep the reference.
SceneObject& CellOf(const GameDriver& game, int catID) {
    for (const CatProfileButton* cell : game.Get("inventory").FindAllBelow<CatProfileButton>()) {
        if (cell->GetCatId() == catID)
            return cell->Object();
    }
    throw Engine::Error("the grid does not show the cat {}", catID);
}

// Runs the new-cat rule and dismisses its popup. Gives the count that it reported.
int AwardNewCat(GameDriver& game) {
    // No real count is negative, so -1 means that the callback has not run yet.
    int count = -1;
    Engine::Scene::Find<PlayerGetChecker>()->OpenPanel_NewPlayer([&](int awarded) { count = awarded; });
    if (game.IsOpen(PopupType::playerReward)) {
        // While the popup is open the rule must not have reported: the caller's chain goes on only
        // after the player has dismissed it.
        EXPECT_EQ(count, -1);
        game.TapWhenReady("playerReward/BtnOK");
    }
    return count;
}

TEST(NewCat, JoinsAtItsPriceInFriendshipAndKeepsTheRest) {
    GameDriver game;
    EXPECT_EQ(AwardNewCat(game), 0);

    const int price = TableCat::instance().GetObtainValue(5);
    UserStorage::CurPlayer = 5;
    // One point short of the price earns nothing. The 3 points added next make price + 2, so the
    // cat joins and 2 points remain.
    UserStorage::AddCatFriendShip(5, price - 1);
    EXPECT_EQ(AwardNewCat(game), 0);

    UserStorage::AddCatFriendShip(5, 3);
    EXPECT_EQ(AwardNewCat(game), 1);
    EXPECT_THAT(UserStorage::GetMyCatIDs(), ElementsAre(5));
    EXPECT_EQ(UserStorage::GetFriendShip(5), 2);
    EXPECT_THAT(game.Sounds(), Contains("SFX_Fanfare"));
    EXPECT_THAT(game.Publisher().Events("unlock_cat_str"), Contains(HasSubstr(R"("catid":"5")")));
}

TEST(NewCat, ALevelEarnsItsRewardCatOnce) {
    constexpr int REWARD_FOR_LEVEL_3 = 24;
    GameDriver game(Save().AtStage(1, 8).WithFriendship(REWARD_FOR_LEVEL_3, 2));
    // Cat 1 passes levels 2, 3 and 4. Only level 3 brings the reward cat, and level 4 must not
    // bring it again.
    for (const int expected : {0, 1, 0}) {
        UserStorage::LevelUpCat(1);
        EXPECT_EQ(AwardNewCat(game), expected) << "at level " << UserStorage::GetCatLevel(1);
    }
    EXPECT_TRUE(UserStorage::HasCat(REWARD_FOR_LEVEL_3));
    // A cat earned by level costs no friendship, unlike one that joins at its price, so its 2
    // points are untouched.
    EXPECT_EQ(UserStorage::GetFriendShip(REWARD_FOR_LEVEL_3), 2);
}

TEST(LevelUp, SpendsItsCostAndNamesTheNewLevel) {
    GameDriver game(Save().AtStage(1, 8));
    while (UserStorage::GetCatLevel(1) < 8)
        UserStorage::LevelUpCat(1);
    // Enough for both steps, from 8 to 9 and from 9 to the top, with 3 points left over. The top
    // level is shown as a word, not a number.
    UserStorage::AddCatFriendShip(1, 27);
    for (const char* expected : {"LV.9", "Lv.Max"}) {
        game.Manager().OpenPopup<PanelLevelup>(PopupType::levelUp)->Set(1, 12);
        game.Wait(1);
        EXPECT_EQ(game.Text("levelUp/Level/Label"), expected);
        // By now the label must have faded in completely; the text alone would match even while it
        // was invisible.
        EXPECT_EQ(game.Get("levelUp/Level").Opacity(), 1);
        game.Tap("levelUp/BtnClose");
    }
    EXPECT_EQ(UserStorage::GetFriendShip(1), 3);
}

TEST(Collection, ListsOwnedThenMetThenUnknownCatsTheMostGenerousFirst) {
    // Cat 1 is owned through AtStage. Cat 14 counts as met with a friendship of 0, so it is the
    // stored entry that matters and not its amount.
    GameDriver game(Save().AtStage(1, 8).WithCats({3, 6}).WithFriendship(4, 2).WithFriendship(14, 0));
    const ScrollViewBase::Records rows = CatInvenScrollView::GetDatas();
    EXPECT_THAT(dynamic_cast<const GridRow&>(*rows.at(0)).ids, ElementsAre(6, 1, 3));
    // One row can hold cats of two groups: 14 and 4 are met, and 28 is the first of the unknown
    // ones.
    EXPECT_THAT(dynamic_cast<const GridRow&>(*rows.at(1)).ids, ElementsAre(14, 4, 28));

    OpenCollection(game);
    EXPECT_TRUE(CellOf(game, 6).FindByName("BtnWalk"));
    EXPECT_TRUE(CellOf(game, 28).FindByName("Unknown"));
    EXPECT_FALSE(CellOf(game, 28).FindByName("Gauge"));
    // Cat 4 has 2 of the 8 points it costs, which fills a quarter of the gauge.
    EXPECT_FLOAT_EQ(CellOf(game, 4).FindByName("Earned")->Get<Engine::Sprite>().fill, 2.0f / 8);

    // The first rows come round again with the last cats, and must show nothing of their former ones.
    game.TurnWheel(game.PointOf("inventory/View"), -40);
    game.Wait(2);
    for (const int unknown : {7, 2, 5}) {
        EXPECT_TRUE(CellOf(game, unknown).FindByName("Unknown"));
        // An owned cat's cell has a level. A reused cell that kept it would show it on a cat the
        // player has never met.
        EXPECT_FALSE(CellOf(game, unknown).FindByName("Level"));
    }
}

TEST(Collection, AnUnreadablePictureLeavesTheStockPortraitUntilANewOneIsSaved) {
    GameDriver game(Save().AtStage(1, 8).WithCats({2}));
    // The file exists but cannot be decoded, so testing for its presence is not enough to choose
    // the photo.
    Engine::Files::Replace(GameManager::GetCatProfilePicFilePath(1), "half a picture");
    OpenCollection(game);
    EXPECT_TRUE(CellOf(game, 1).FindByName("Stock"));

    for (const int catID : {1, 2})
        Engine::Files::Replace(GameManager::GetCatProfilePicFilePath(catID), Engine::Image(8, 6).EncodePng());
    // Both cats now have a readable file, but the event names cat 1 alone. Cat 2 keeps its stock
    // portrait, which shows that only the named cell reloads.
    EventBus::Dispatch(GameEventType::OnSaveProfileShot, 1);
    EXPECT_TRUE(CellOf(game, 1).FindByName("Photo"));
    EXPECT_FALSE(CellOf(game, 1).FindByName("Stock"));
    EXPECT_FALSE(CellOf(game, 2).FindByName("Photo"));
}

TEST(Walk, BeginsOnlyWhenConfirmed) {
    GameDriver game(Save().AtStage(1, 8).WithCats({2}));
    OpenCollection(game);
    // Cancelling comes first, while the cat is still at home, so the second round also proves that
    // a refusal leaves the walk button usable.
    for (const bool confirm : {false, true}) {
        game.Tap(*CellOf(game, 2).FindByName("BtnWalk"));
        game.TapWhenReady(confirm ? "catWalkConfirm/BtnOK" : "catWalkConfirm/BtnCancel");
        EXPECT_EQ(UserStorage::IsRunAway(2), confirm);
        EXPECT_EQ(CellOf(game, 2).FindByName("Away") != nullptr, confirm);
    }
}

TEST(Walk, EndsWithALaterStageAndPaysTheGiftShown) {
    GameDriver game(Save().AtStage(1, 8).WithCats({14}));
    OpenCollection(game);
    game.Tap(*CellOf(game, 14).FindByName("BtnWalk"));
    game.TapWhenReady("catWalkConfirm/BtnOK");
    game.Tap("inventory/BtnClose");

    // Each stage that is new to the player may turn out to be the wanderer's.
    for (int stage = 8; !GlobalData::IsRunAwayPlayer; ++stage)
        game.EnterStage(1, stage);
    // The loop stops on the stage where the wanderer turned up, and this is the one that must be
    // solved to bring it home.
    game.SolveStage();
    game.WaitForPopup(PopupType::comeBackConfirm);
    // The cat is home as soon as the popup opens, before the gift is taken.
    EXPECT_FALSE(UserStorage::IsRunAway(14));

    // The gift is either coins or hints, and its icon tells which balance to watch.
    const Stored<int>& purse = game.IsShown("comeBackConfirm/Gift/Coin") ? UserStorage::Coin : UserStorage::Hint;
    const std::string shown = game.Text("comeBackConfirm/Count");
    // An int copy, because purse is a reference that follows the balance. With the copy, a gift of
    // 3 gives a difference of 3 and matches "X3".
    const int before = purse;
    game.Tap("comeBackConfirm/BtnReceive");
    EXPECT_EQ(fmt::format("X{}", purse - before), shown);
    game.WaitForPopup(PopupType::clear);
    EXPECT_FALSE(game.IsOpen(PopupType::comeBackConfirm));
}

// The decoration pickers choose the next cat. The wanderer has not come back when another cat takes the board.
TEST(Walk, ACatChosenToPlayNextIsNotWelcomedHome) {
    GameDriver game(Save().AtStage(1, 8).WithCats({14}));
    UserStorage::SetRunAway(14, true);
    // One stage would prove little, as the return may fall on any new one. Twenty-two of them, 8
    // to 29, give it ample chance to go wrong.
    for (int stage = 8; stage < 30; ++stage) {
        // Set before every entry, since the choice applies to the stage about to be entered.
        UserStorage::NextPlayer = 1;
        game.EnterStage(1, stage);
        ASSERT_EQ(UserStorage::CurPlayer, 1);
        EXPECT_FALSE(GlobalData::IsRunAwayPlayer) << "stage " << stage;
    }
    game.SolveStage();
    game.WaitForPopup(PopupType::clear);
    EXPECT_TRUE(UserStorage::IsRunAway(14));
}

TEST(Walk, TheBackKeyTakesTheGiftToo) {
    GameDriver game(Save().AtStage(1, 8));
    game.Manager().OpenPopup<PanelComeBackConfirm>(PopupType::comeBackConfirm)->Set(1);
    game.Settle();
    const std::string shown = game.Text("comeBackConfirm/Count");
    game.Back();
    game.WaitUntilHidden("comeBackConfirm");
    // Both balances start at zero and the gift goes to one of them, so the sum is the gift
    // whichever kind it was.
    EXPECT_EQ(fmt::format("X{}", UserStorage::Coin + UserStorage::Hint), shown);
}

TEST(Walk, TheUpperHalfOfTheGiftsWeighsMore) {
    EXPECT_THAT(PanelComeBackConfirm::GetAmountWeights(1, 3, 50), ElementsAre(100, 150, 150));
    // Of the amounts 5 to 10, 5 and 6 weigh 100 and 7 to 10 weigh 120, which is 20 percent more.
    // In the case above, the middle amount 2 already belongs to the upper half.
    EXPECT_THAT(PanelComeBackConfirm::GetAmountWeights(5, 10, 20), ElementsAre(100, 100, 120, 120, 120, 120));
    // With a single amount there is still one weight, so a draw has something to pick.
    EXPECT_THAT(PanelComeBackConfirm::GetAmountWeights(4, 4, 0), ElementsAre(100));
}

TEST(PlayerSelect, TheChosenCatBecomesCurrentWhenItCloses) {
    GameDriver game(Save().AtStage(1, 8).With([] { UserStorage::MyPlayers = std::vector{1, 2}; }));
    game.Manager().OpenPopup(PopupType::playerSelect);
    game.TapWhenReady("playerSelect/Cell3/BtnSelect");
    EXPECT_EQ(game.Text("playerSelect/Count"), "2 / 30");
    // The tap only marks the choice. The current cat changes when the popup closes, here through
    // the back key.
    EXPECT_EQ(UserStorage::CurPlayer, 1);
    game.Back();
    EXPECT_EQ(UserStorage::CurPlayer, 2);
}

} // namespace
