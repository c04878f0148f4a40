/*
 * Takes the game from stage to stage by taps, and checks what came of it against the profile.
 * Waiting for a button or a board goes through AnswerUntil, which looks whether its goal is
 * reached and, if not, presses one known popup button and lets a few frames pass before the next
 * look. PlayNextStage can go straight on from an open clear popup; the other public actions find
 * their own way back to the title first. The player keeps no state but the reference to the
 * driver, so the ids of the stage in play come from the game's globals.
 */
#include "tools/playtest/game/Player.h"

#include "play/touch/TouchChecker.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

namespace {

// Divided by FRAMES_BETWEEN_LOOKS where it is handed to WaitUntil, because one look there uses up
// several frames: 180 / 5 gives a limit of 36.
constexpr double PATIENCE_SECONDS = 180;
constexpr int FRAMES_BETWEEN_LOOKS = 5;

// Of the buttons within reach, the player presses the first of these.
constexpr std::string_view ANSWERS[] = {
    "attendance/BtnGetOn",        "attendance/BtnClose",   "clear/BtnSkip",           "clearDailyPuzzle/BtnSkip",
    "comeBackConfirm/BtnReceive", "itemReward/BtnAd",      "itemRewardConfirm/BtnOK", "levelUnlockConfirm/BtnLater",
    "levelUp/BtnClose",           "playerReward/BtnOK",    "StageAllClear/BtnClose",  "starReward/BtnStop",
    "starReward/BtnAd",           "TutorialCoin/BtnClose", "TutorialHint/BtnClose",
};

} // namespace

void Player::PlayNextStage() {
    const TableLevelPack& packs = TableLevelPack::instance();
    if (game.CanTap("clear/BtnNext")) {
        game.Tap("clear/BtnNext");
        // The old popup must be gone before Solve, or its buttons could be taken for those of the
        // stage that comes next.
        game.WaitUntilHidden("clear");
    } else {
        ReturnToTitle();
        AnswerAndTap("title/BtnStart");
        game.WaitForScreen(SceneType::Game);
    }

    // Copied before the board is solved, so that the checks at the end speak of the stage that was
    // played, whatever the globals hold by then.
    const int level = GlobalData::CurLevelID;
    const int stage = GlobalData::CurPuzzleID;
    const int minimum = TablePuzzle::instance().GetMinMove(packs.GetLevelPack(level), stage);
    const TableStage& records = TableStage::instance();
    // An earlier clear could already have left a perfect record, and the check at the end would
    // then prove nothing about this run.
    if (records.IsCleared(level, stage))
        throw Engine::Error("the game led back to stage {}_{}", level, stage);
    Solve();
    // Waits for the button without tapping it, which leaves the popup open for the next call to go
    // on from.
    AnswerUntilTappable("clear/BtnStages");
    if (!records.IsPerfect(level, stage) || records.GetBestMoves(level, stage) != minimum)
        throw Engine::Error("stage {}_{} did not rate perfect in {} moves", level, stage, minimum);
}

void Player::BuyTravelPack(int row) {
    ReturnToTitle();
    AnswerAndTap("title/BtnLevels");
    game.TapWhenReady("TabTravel");
    // Rows below ten get a leading zero: row 1 becomes TravelList/01.
    game.TapWhenReady(fmt::format("TravelList/{:02}", row));
    game.TapWhenReady("lockLevelInfo/BtnBuy");
    game.TapWhenReady("levelUnlockConfirm/BtnGo");
    game.WaitForScreen(SceneType::SelectStage);
}

void Player::PlayDailyPuzzles() {
    ReturnToTitle();
    AnswerAndTap("title/BtnDaily");
    game.TapWhenReady("dailyPuzzleEnter/BtnStart");
    game.WaitForScreen(SceneType::DailyPuzzle);
    for (int step = 1; step <= Constants::DAILY_PUZZLE_STEP_COUNT; ++step) {
        Solve();
        // The close button is the sign that the popup is ready, even on the steps that then tap
        // the next button.
        AnswerUntilTappable("clearDailyPuzzle/BtnClose");
        game.Tap(step < Constants::DAILY_PUZZLE_STEP_COUNT ? "clearDailyPuzzle/BtnNext" : "clearDailyPuzzle/BtnClose");
        game.WaitUntilHidden("clearDailyPuzzle");
    }
    ReturnToTitle();
    if (UserStorage::DailyPuzzleOpen)
        throw Engine::Error("the puzzles of day {} are still open", UserStorage::CurDailyDay.Get());

    // One day is 86400 seconds, spent with the game paused, so the new set has to be noticed on
    // the return from the background.
    game.Pause();
    game.Wait(std::chrono::seconds(std::chrono::days(1)).count());
    game.Resume();
    game.WaitUntil([] { return UserStorage::DailyPuzzleOpen.Get(); }, "the next day's puzzles");
}

int Player::Solve() {
    // Lets a frame go by first, so that the condition is not judged on the state that the last tap
    // left behind.
    game.Step();
    AnswerUntil([this] { return !game.Manager().IsPopupOpening() && !TouchChecker::instance().IsTurnOff(); },
                "the board");
    return game.SolveStage();
}

void Player::ReturnToTitle() {
    if (game.IsOpen(PopupType::clear)) {
        game.Tap("clear/BtnStages");
        game.WaitForScreen(SceneType::SelectStage);
    }
    // The order matters: going back from the stages may lead to the list of levels, which the
    // second round then leaves. A screen that is not showing is passed over.
    for (const SceneType screen : {SceneType::SelectStage, SceneType::SelectLevel}) {
        if (game.Screen() == screen) {
            game.Back();
            game.Settle();
        }
    }
    game.WaitForScreen(SceneType::title);
    AnswerUntilTappable("title/BtnStart");
}

void Player::AnswerUntil(const std::function<bool()>& done, std::string_view what) {
    const auto answerAndLook = [&] {
        if (done())
            return true;
        // Comes after the check, so that no popup button is pressed once the goal is reached.
        AnswerOne();
        game.Step(FRAMES_BETWEEN_LOOKS - 1);
        return false;
    };
    try {
        game.WaitUntil(answerAndLook, what, PATIENCE_SECONDS / FRAMES_BETWEEN_LOOKS);
    } catch (const Engine::Error& error) {
        // The popup on top is often the reason for the wait, as when ANSWERS has no button for it.
        throw Engine::Error("{}, with the popup {} on top", error.what(), NameOf(game.TopPopup()));
    }
}

void Player::AnswerUntilTappable(std::string_view path) {
    AnswerUntil([&] { return game.CanTap(path); }, path);
}

void Player::AnswerAndTap(std::string_view path) {
    AnswerUntilTappable(path);
    game.Tap(path);
}

void Player::AnswerOne() {
    for (const std::string_view answer : ANSWERS) {
        if (game.CanTap(answer)) {
            game.Tap(answer);
            // One tap per look: it may change what is within reach, so the table is gone through
            // afresh next time.
            return;
        }
    }
}
