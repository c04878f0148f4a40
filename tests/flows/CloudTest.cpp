/*
 * Saves a profile to the cloud, changes it as further play would, loads it back and compares the
 * two. The fixture drives GameStorage directly and answers the popups that each save or load
 * raises, ending in a notice that tells the outcome. The tests cover a full round trip, a save
 * that was called off and a stored entry that cannot be parsed.
 */
#include "engine/ui/Localization.h"
#include "puzzle/cloud/CloudControl.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "shell/cloud/GameStorage.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Cloud : public testing::Test {
protected:
    // Compares with the localized text of the key, so rewording a message breaks nothing. No popup
    // may remain after the tap, which lets the next step start from a clear screen.
    void ExpectNotice(std::string_view key) {
        game.WaitForPopup(PopupType::notice);
        EXPECT_EQ(game.Text("notice/Message"), Engine::Localization::Get(key));
        game.Tap("notice/BtnOK");
        EXPECT_FALSE(game.Manager().IsPopupOpening());
    }

    void SaveToCloud() {
        storage.Save();
        game.TapWhenReady("warningDataSave/BtnOK");
        EXPECT_TRUE(game.IsOpen(PopupType::loadingSave));
        ExpectNotice("QJ_UI_0075");
    }

    // Every value here differs from the saved one (7 coins against 50, 1 hint against 4), so a
    // check can tell a restored profile from an untouched one.
    void PlayOn() {
        TableStage::instance().SetStageClear(1, 5, 2, 40, Tarnex::GameClearResult::great);
        UserStorage::Coin = 7;
        UserStorage::Hint = 1;
    }

    GameDriver game{Save().AtStage(1, 5).WithCoins(50).WithHints(4)};
    // Must stay below game: members are initialized in order of declaration, and this reference is
    // taken from the running game.
    GameStorage& storage = game.Manager().Object().Get<GameStorage>();
};

TEST_F(Cloud, ALoadRestoresWhatWasSaved) {
    UserStorage::PurchasedStage = {101, 4, 9};
    UserStorage::DailyPuzzleOpen = true;
    UserStorage::AdCountForCoin = 2;
    SaveToCloud();
    EXPECT_EQ(CloudControl::instance().GetString("purs"), "101,4,9");
    EXPECT_EQ(UserStorage::Coin.Get(), 50) << "the cloud's entries must stay apart from the profile's";

    PlayOn();
    UserStorage::PurchasedStage = {1};
    UserStorage::DailyPuzzleOpen = false;
    storage.Load();
    // Four stages with three stars make the saved 12. PlayOn adds two for stage 5, hence 14 on the
    // device.
    EXPECT_EQ(game.Text("warningDataLoad/Stars/Old"), "14");
    EXPECT_EQ(game.Text("warningDataLoad/Stars/New"), "12");
    game.TapWhenReady("warningDataLoad/BtnOK");
    ExpectNotice("QJ_UI_0072");

    EXPECT_EQ(UserStorage::Coin.Get(), 50);
    EXPECT_EQ(UserStorage::Hint.Get(), 4);
    EXPECT_EQ(UserStorage::TotalStar.Get(), 12);
    EXPECT_THAT(UserStorage::PurchasedStage.Get(), ElementsAre(101, 4, 9));
    EXPECT_TRUE(UserStorage::DailyPuzzleOpen);
    EXPECT_EQ(UserStorage::AdCountForCoin.Get(), 2);
    const TableStage& stages = TableStage::instance();
    EXPECT_EQ(stages.GetStarNum(1, 4), 3);
    EXPECT_FALSE(stages.IsCleared(1, 5));
    EXPECT_TRUE(stages.IsLocked(1, 6));
}

TEST_F(Cloud, NeitherTheDialogNorACancelledSaveStoresAnything) {
    game.Manager().OpenPopup(PopupType::selectSaveLoad);
    game.TapWhenReady("selectSaveLoad/BtnSave");
    game.Tap("selectSaveLoad/BtnClose");
    storage.Save();
    game.TapWhenReady("warningDataSave/BtnCancel");
    game.Wait(1);

    storage.Load();
    // The notice comes at once, with no warning to confirm first, because neither the closed
    // dialog nor the cancelled save left anything to load.
    ExpectNotice("QJ_UI_0078");
}

TEST_F(Cloud, ADamagedSaveLeavesTheProfileAlone) {
    for (const char* key : {"StageDatas", "User.MyPlayers"}) {
        SCOPED_TRACE(key);
        CloudControl::instance().SetString("User.MyPlayers", "");
        // The round before left 1 here. Without the reset the save would hold 1 as well, and the
        // check after the load could not fail.
        UserStorage::Hint = 4;
        SaveToCloud();
        CloudControl::instance().SetString(key, R"({"items":[{"key":"1_1")");
        PlayOn();

        storage.Load();
        game.TapWhenReady("warningDataLoad/BtnOK");
        ExpectNotice("QJ_UI_0079");
        // Still PlayOn's hint and not the saved 4: one broken entry must stop the whole load,
        // including the entries that are sound.
        EXPECT_EQ(UserStorage::Hint.Get(), 1);
        TableStage::instance().Set();
        EXPECT_TRUE(TableStage::instance().IsCleared(1, 5));
    }
}

} // namespace
