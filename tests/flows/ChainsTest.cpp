// The three chains of popups, each for a player to whom everything is due at once.
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/game/GameDriver.h"

#include <gtest/gtest.h>

namespace {

using enum PopupType;

constexpr int FIRST_CAT = 1;

// The first cat is about to reach the level that earns a second cat, two cats earn a cushion, and the stars open the
// second pack.
void MakeAwardsDue() {
    UserStorage::CurPlayer = FIRST_CAT;
    UserStorage::LevelUpCat(FIRST_CAT);
    UserStorage::TotalStar = 100;
}

// Puts the popups away one by one, and fails unless each is on top in its turn, over those that stay open.
void ExpectInTurn(GameDriver& game, std::initializer_list<PopupType> popups, PopupType beneath = none) {
    for (const PopupType due : popups) {
        SCOPED_TRACE(NameOf(due));
        game.WaitForPopup(due);
        ASSERT_EQ(game.TopPopup(), due);
        ASSERT_TRUE(beneath == none || game.IsOpen(beneath));
        if (due == itemReward)
            game.TapWhenReady("itemReward/BtnClose");
        else if (due == hintStageReward || due == clearBonusAct)
            game.WaitUntil([&] { return !game.IsOpen(due); }, "the end of its act");
        else
            game.Manager().ClosePopupWithoutTween(due);
    }
}

TEST(Chain, OfTheTitleRunsInOrder) {
    GameDriver game(Save().AtStage(1, 8).WithFriendship(FIRST_CAT, 12).With([] {
        MakeAwardsDue();
        UserStorage::Attendance = true;
        UserStorage::BankRewardToReceive = true;
    }));
    ExpectInTurn(game, {attendance, levelUp, playerReward, itemReward, bank});
    game.TapWhenReady("levelUnlockConfirm/BtnLater");
    EXPECT_EQ(game.TopPopup(), none);
}

TEST(Chain, OfAStageClearRunsInOrder) {
    GameDriver game(Save().AtStage(1, 5));
    game.EnterStage(1, 5);
    UserStorage::Attendance = true;
    game.SolveStage();
    game.WaitForPopup(attendance);

    // Each later step decides when its turn comes.
    MakeAwardsDue();
    UserStorage::AddCatFriendShip(FIRST_CAT, 12);
    // No interstitial stands in the way of the membership offer.
    UserStorage::NoAds = true;
    UserStorage::SubsPopupOpenDate = TimeUtil::Now().Date().ToShortTimeString();
    GlobalData::IsRunAwayPlayer = true;
    while (UserStorage::GetClearCount() < game.Manager().GetClearCountForReward())
        UserStorage::AddClearCount();

    ExpectInTurn(game, {attendance, hintStageReward, subscription, comeBackConfirm});
    ExpectInTurn(game, {levelUp, playerReward, itemReward, clearBonusAct, starReward}, clear);
    game.TapWhenReady("levelUnlockConfirm/BtnGo");
    game.WaitForScreen(SceneType::SelectStage);
    EXPECT_FALSE(game.IsOpen(clear));
}

TEST(Chain, OfADailyClearRunsInOrder) {
    GameDriver game(Save().AtStage(1, 8));
    game.Manager().ChangeToDailyPuzzle();
    game.WaitForScreen(SceneType::DailyPuzzle);
    MakeAwardsDue();
    UserStorage::LevelUpCat(FIRST_CAT);

    game.SolveStage();
    ExpectInTurn(game, {playerReward, itemReward, hintStageReward});
    game.WaitUntilTappable("clearDailyPuzzle/BtnNext");
}

} // namespace
