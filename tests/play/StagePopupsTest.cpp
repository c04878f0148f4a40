/*
 * Follows the popups around a stage, from hints and retries to the clear popup and the rewards and
 * unlocks that come after it, by tapping buttons by path and waiting for what should appear. The
 * save given to the driver decides which chain runs: stars, cats and clear counts are set there,
 * before the stage is entered. Much of the checking is about order and about things happening
 * once, so many tests press the back key or wait a while before they look. UserStorage holds what
 * is banked, labels what the player sees, and the two may differ while a popup counts up.
 */
#include "engine/draw/Sprite.h"
#include "engine/ui/Label.h"
#include "play/hint/HintButton.h"
#include "play/popups/PanelMoveReward.h"
#include "play/reward/PanelHintStageReward.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "tests/play/DrawnStage.h"

#include <set>

namespace {

TEST(RewardPopup, CreditsAtOnceCountsUpToTheNewTotalAndClosesItself) {
    GameDriver game(Save().AtStage(1, 12));
    // The amount of 0 checks that the popup also closes itself when there is nothing to count up.
    for (const int amount : {25, 7, 0}) {
        const int before = UserStorage::Coin;
        game.Manager()
            .OpenPopup<PanelHintStageReward>(PopupType::hintStageReward)
            ->Set(PuzzleRewardType::Coin, amount, PanelHintStageReward::Mode::Bonus);
        EXPECT_EQ(UserStorage::Coin, before + amount);
        // This label is read again after the popup has been hidden, so hiding must not destroy it.
        const auto& counter = game.Get("hintStageReward/Total").Get<Engine::Label>();
        EXPECT_EQ(counter.Text(), std::to_string(before));

        game.Settle();
        game.Back();
        // The back key must not close this popup, which goes away on its own.
        EXPECT_TRUE(game.IsOpen(PopupType::hintStageReward));
        game.WaitUntilHidden("hintStageReward", 3);
        EXPECT_EQ(counter.Text(), std::to_string(before + amount));
    }
}

TEST(ClearPopup, LandsAStarAtATimeAndBanksTheFoundCoinsOnce) {
    DrawnStage game(Save().WithCoins(10));
    GlobalData::SearchedCoin = 3;
    game.SolveStage();
    game.WaitUntilShown("clear");
    for (int landed = 1; landed <= 3; ++landed) {
        // Waits for an exact count, so the stars have to land one by one: if two sounded between
        // two checks, the count would pass over `landed` and the wait would fail.
        game.WaitUntil([&] { return std::ranges::count(game.Sounds(), "SFX_Star") == landed; }, "a star");
        EXPECT_FALSE(game.IsShown("clear/BtnNext"));
    }
    game.WaitUntilShown("clear/BtnNext");
    EXPECT_EQ(game.Text("clear/Gained/Number"), std::to_string(GlobalData::SearchedCoin));
    // With 3 coins found, 10 becomes 13; paying them twice would give 16.
    EXPECT_EQ(UserStorage::Coin, 10 + GlobalData::SearchedCoin);
}

TEST(ClearPopup, TheBackKeySkipsTheActAndThenGoesOn) {
    DrawnStage game(Save().With([] { UserStorage::NextPlayer = 1; }));
    game.SolveStage();
    game.WaitForPopup(PopupType::clear);
    game.Back();
    // One press brings the act to its end state at once, so the texts and the third star are
    // checked without any wait.
    EXPECT_TRUE(game.CanTap("clear/BtnNext"));
    EXPECT_EQ(game.Text("clear/Friendship"), "3/12");
    EXPECT_EQ(game.Text("clear/Bonus"), "10%");
    EXPECT_EQ(game.Get("clear/Third/Star").Opacity(), 1);

    game.Back();
    game.WaitUntil([] { return GlobalData::CurPuzzleID == DrawnStage::STAGE + 1; }, "the next stage");
}

int LastStageOf(int levelID) {
    return TablePuzzle::instance().GetEndPuzzleID(TableLevelPack::instance().GetLevelPack(levelID));
}

// Clears the pack's last stage by the cheat event, so it works for any pack without solving it.
// The caller's save has to make sure that no next pack is open.
void ClearTheLastStageAndFindNoNext(GameDriver& game, int levelID) {
    game.EnterStage(levelID, LastStageOf(levelID));
    EventBus::Dispatch(GameEventType::ReqCheatClear);
    game.WaitForPopup(PopupType::StageAllClear);
    game.Back();
    game.WaitUntilTappable("clear/BtnReplay");
    EXPECT_FALSE(game.IsShown("clear/BtnNext"));
    game.Back();
    // Gives a wrongly started change of stage time to happen before the popup and the level are
    // checked.
    game.Wait(2);
    EXPECT_TRUE(game.IsOpen(PopupType::clear));
    EXPECT_EQ(GlobalData::CurLevelID, levelID);
}

TEST(ClearPopup, OffersNoNextAtTheEndOfATravelPack) {
    GameDriver game(Save().AtStage(1, 12).With([] { UserStorage::NextPlayer = 1; }));
    ClearTheLastStageAndFindNoNext(game, 101);
}

TEST(ClearPopup, OffersNoNextIntoAPackThatTheStarsHaveNotOpened) {
    GameDriver game(Save().With([] {
        Save::Reach(1, LastStageOf(1), 1);
        UserStorage::NextPlayer = 1;
    }));
    ClearTheLastStageAndFindNoNext(game, 1);
    // Confirms the premise after the clear has paid its stars: the second pack is still locked,
    // which is why Next is missing.
    EXPECT_LT(UserStorage::TotalStar, TableLevelPack::instance().GetData(2).UnlockValue);
}

TEST(PausePopup, ARetryShowsOneInterstitial) {
    GameDriver game(Save().AtStage(1, 12));
    game.EnterStage(1, 12);
    // Drops the calls made by the launch and by entering the stage, so that only the retry is
    // counted.
    game.Publisher().calls.clear();
    game.TapWhenReady("BtnPause");
    game.TapWhenReady("pause/BtnReplay");
    game.TapWhenReady("retryConfirm/BtnOK");
    game.WaitForBoard();
    EXPECT_EQ(game.Publisher().CallsOf("showAd").size(), 1u);
    EXPECT_EQ(game.TopPopup(), PopupType::none);
}

TEST(HintPopup, AFailedVideoGivesNothingAndAGiftBringsTheStockButtonBack) {
    DrawnStage game;
    game.Publisher().video = ScriptedPublisher::Video::Fails;
    game.Tap("BtnHint");
    game.TapWhenReady("hint/BtnVideo");
    game.Wait(3);
    EXPECT_FALSE(GameControllerBase::HintMode);

    // The hint popup is still open from the failed video, so it has to notice the new stock by
    // itself before BtnOK can be tapped.
    UserStorage::Hint = 1;
    game.TapWhenReady("hint/BtnOK");
    // Pauses the hint and then resumes it. The single hint in stock is already spent, so resuming
    // must not need another.
    game.TapWhenReady("BtnHintUsing");
    game.TapWhenReady("BtnHintPaused");
    game.WaitForBoard();
    EXPECT_TRUE(GameControllerBase::HintMode);
    EXPECT_EQ(UserStorage::Hint, 0);
}

TEST(HintButton, ShowsAVideoInTheCornerOnlyWhileNoHintIsInStock) {
    DrawnStage game;
    ASSERT_TRUE(game.IsShown("HintButton/adIcon"));
    const auto& icon = game.Get("HintButton/adIcon").Get<Engine::Sprite>();
    EXPECT_EQ(icon.GetPicture().Name(), "Ui/UI_icon_ad");
    EXPECT_EQ(icon.Size(), Engine::Vec2(44, 30));
    EXPECT_EQ(icon.depth, 20);
    EXPECT_FALSE(game.IsShown("HintButton/Count"));

    UserStorage::Hint = 2;
    game.Get("HintButton").Get<HintButton>().UpdateADIcon();
    EXPECT_FALSE(game.IsShown("HintButton/adIcon"));
    EXPECT_EQ(game.Text("HintButton/Count"), "2");
    // The icon is hidden by now, and the search has to include hidden objects to find it. A count
    // of 1 shows that updating did not build a second one.
    const auto subtree = game.Get("HintButton").Subtree(Engine::Search::All);
    EXPECT_EQ(std::ranges::count(subtree, "adIcon", &Engine::SceneObject::Name), 1) << "made once";
}

TEST(MoveReward, RoundsTiesToEvenAndIsNeverNothing) {
    const struct {
        int moves;
        float rate;
        int expected;
    } cases[] = {{0, 50, 1}, {3, 50, 2}, {5, 50, 2}, {7, 50, 4}, {9, 50, 4}, {5, 10, 1}, {25, 10, 2}, {35, 10, 4}};
    for (const auto& [moves, rate, expected] : cases)
        EXPECT_EQ(PanelMoveReward::CalcMoveCount(moves, rate), expected) << moves << " at " << rate;
}

TEST(MoveReward, SkippingTheRouletteTakesTheMovesOffOnce) {
    DrawnStage game;
    game.WasteMoves(10);
    EventBus::Dispatch(GameEventType::TryMoveReward);
    game.WaitForPopup(PopupType::moveReward);
    game.Back();
    game.Tap("moveReward/BtnSkip");
    game.Wait(3);
    // The number is added because its text has its own minus sign, which stoi reads. The wait
    // before it would let a second deduction show.
    EXPECT_EQ(game.Controller().TotalMove(), 10 + std::stoi(game.Text("moveReward/Number")));
}

TEST(ClearBonus, TenClearsSpinTheWheelAndThenSpinsAndCushionsTakeTurns) {
    GameDriver game(Save().AtStage(1, 12));
    GameManager& manager = game.Manager();
    for (int clears = 0; clears < 10; ++clears) {
        // Asked before the count goes up, so the ten passes see counts 0 to 9 without a popup. The
        // call after the loop sees 10, opens the wheel and sets the count back to 0.
        manager.HandleRewardByClearCount({});
        ASSERT_FALSE(manager.IsPopupOpening()) << clears;
        UserStorage::AddClearCount();
    }
    manager.HandleRewardByClearCount({});
    game.WaitForPopup(PopupType::starReward);
    EXPECT_EQ(UserStorage::GetClearCount(), 0);
    EXPECT_EQ(UserStorage::ClearBonusRewardID, 2);

    // Item 2 was the next bonus. Once it is owned the turn passes to a spin, and after that to a
    // bonus that takes 15 clears.
    UserStorage::AddItem(2);
    manager.SetNextClearBonusReward();
    EXPECT_EQ(UserStorage::ClearBonusRewardID, Constants::CLEAR_BONUS_REWARD_SPIN);
    manager.SetNextClearBonusReward();
    EXPECT_EQ(manager.GetClearCountForReward(), 15);
}

TEST(ClearChain, EndsWithThePackThatTheStarsHaveOpenedAndLeavesForIt) {
    GameDriver game(Save().AtStage(1, 20).With([] { UserStorage::NextPlayer = 1; }));
    game.EnterStage(1, 20);
    game.SolveStage();
    game.WaitForPopup(PopupType::levelUnlockConfirm);
    EXPECT_TRUE(game.IsOpen(PopupType::clear));

    game.Tap("levelUnlockConfirm/BtnGo");
    game.WaitForScreen(SceneType::SelectStage);
    EXPECT_EQ(UserStorage::CurLevelID, 2);
    EXPECT_FALSE(game.Manager().IsPopupOpening());
}

// At a pack's last stage Next waits for the stars: when the chain opens the next pack and the player stays, it shows.
TEST(ClearChain, ShowsNextOnceItOpensTheNextPackAndThePlayerStays) {
    GameDriver game(Save().With([] {
        // Three stars short of the second pack, which the last stage's three will open.
        const int shortOfTwoStars = TableLevelPack::instance().GetData(2).UnlockValue - 3 - (LastStageOf(1) - 1);
        Save::Reach(1, LastStageOf(1), 1);
        Save::Reach(1, 1 + shortOfTwoStars, 2);
        UserStorage::NextPlayer = 1;
    }));
    game.EnterStage(1, LastStageOf(1));
    game.SolveStage();
    game.WaitForPopup(PopupType::StageAllClear);
    game.Back();
    bool nextBeforeTheUnlock = false;
    game.WaitUntil(
        [&] {
            // Runs at each check of the wait and remembers any sight of Next before the unlock
            // popup. A single look afterwards would miss a button that had come and gone.
            nextBeforeTheUnlock |= game.IsShown("clear/BtnNext") && !game.IsOpen(PopupType::levelUnlockConfirm);
            return game.IsOpen(PopupType::levelUnlockConfirm);
        },
        "the second pack's opening");
    EXPECT_FALSE(nextBeforeTheUnlock);

    game.TapWhenReady("levelUnlockConfirm/BtnLater");
    game.WaitUntilTappable("clear/BtnNext");
    game.Tap("clear/BtnNext");
    game.WaitForBoard();
    EXPECT_EQ(GlobalData::CurLevelID, 2);
}

TEST(VideoRewards, TheFirstCoinsAreTheMostAndTheRestComeFromTheirTables) {
    GameDriver game(Save().AtStage(1, 12));
    EXPECT_EQ(game.Manager().GetRewardNumRandomly(PuzzleRewardType::Coin), 25);
    std::set<int> coins, hints;
    for (int i = 0; i < 1000; ++i) {
        game.Step();
        coins.insert(game.Manager().GetRewardNumRandomly(PuzzleRewardType::Coin));
        hints.insert(game.Manager().GetRewardNumRandomly(PuzzleRewardType::Hint));
    }
    EXPECT_THAT(coins, testing::IsSubsetOf({15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
    // The subset check alone would pass if the same number came every time.
    EXPECT_GT(coins.size(), 5u);
    EXPECT_EQ(hints, (std::set{1, 2, 3}));
}

TEST(CatChoice, CatsWalkOffOnNewStagesButOneAlwaysStays) {
    GameDriver game(Save().AtStage(1, 12).WithCats({1, 2, 3}).With([] { UserStorage::ClearedNumAfterGettingCat = 2; }));
    bool cameBack = false;
    for (int stage = 12; stage <= 30; ++stage) {
        game.EnterStage(1, stage);
        // Collects over all stages, since a cat may come back on any of them and the flag tells
        // only about the latest.
        cameBack |= GlobalData::IsRunAwayPlayer;
    }
    EXPECT_EQ(UserStorage::GetMyCatIDsExceptRunAway().size(), 1u);
    EXPECT_TRUE(cameBack);

    // Even with the flag forced on and cat 3 chosen, entering stage 1 plays cat 1 and clears the
    // flag.
    GlobalData::IsRunAwayPlayer = true;
    UserStorage::NextPlayer = 3;
    game.EnterStage(1, 1);
    EXPECT_EQ(UserStorage::CurPlayer, 1);
    EXPECT_FALSE(GlobalData::IsRunAwayPlayer);
}

} // namespace
