/*
 * Registers the tour stops for the popups and tutorials met in and around a stage. Most are
 * composed: OnStage enters a stage of level 1 and then runs a second step, which opens a popup,
 * taps a button or solves the board. The saves are small variations on MidGame, or on an early
 * stage for the tutorials.
 */
#include "platform/content/TutoManager.h"
#include "play/popups/PanelMoveReward.h"
#include "play/reward/PanelHintStageReward.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/tour/Tour.h"

namespace {

using Arrange = std::function<void(GameDriver&)>;

Save MidGame() {
    return Save().AtStage(1, 12).WithCoins(64).WithHints(3);
}

// Captures by value, because the stop runs long after this call has returned. OnStage(12,
// ClearStage) enters stage 12 and then solves it; OnStage(1) has an empty then and pictures the
// stage itself.
Arrange OnStage(int puzzleID, Arrange then = {}) {
    return [=](GameDriver& game) {
        game.EnterStage(1, puzzleID);
        Engine::Call(then, game);
    };
}

Arrange Tapping(std::string path) {
    return [=](GameDriver& game) { game.TapWhenReady(path); };
}

void ClearStage(GameDriver& game) {
    game.SolveStage();
    game.WaitUntilTappable("clear/BtnNext");
}

void GiveCoins(GameDriver& game) {
    game.Manager()
        .OpenPopup<PanelHintStageReward>(PopupType::hintStageReward)
        ->Set(PuzzleRewardType::Coin, 25, PanelHintStageReward::Mode::Bonus);
    // Comes on top of the stop's own settling time: 0.5 + 0.6 = 1.1 seconds before the picture.
    game.Wait(0.5);
}

void DrawMoveReward(GameDriver& game) {
    game.Manager().OpenPopup<PanelMoveReward>(PopupType::moveReward)->Set(24);
    game.WaitUntilShown("moveReward/BtnClaim");
}

void ShowUndoTip(GameDriver& game) {
    game.Get("Hud").FindNearest("TutorialUndoStep")->Show();
}

void EnterDecorationLesson(GameDriver& game) {
    // Must come before EnterStage, so that it is in effect when the stage starts.
    TutoManager::SetStageClear(1, 2);
    game.EnterStage(1, 6);
}

// The attendance popup needs no stage and opens straight from the title. The {} in
// rewardStageEnter only fills the place of the options, to reach settlingSeconds: 1 instead of
// 0.6.
const TourStops stops{
    {"clear", MidGame(), OnStage(12, ClearStage)},
    {"clear-rich", MidGame().WithCoins(98760), OnStage(12, ClearStage)},
    {"clearBonusAct", MidGame(), OnStage(12, Opening(PopupType::clearBonusAct))},
    {"hintStageReward", MidGame(), OnStage(12, GiveCoins)},
    {"attendanceReward", MidGame(),
     OpeningWith<PanelHintStageReward>(PopupType::attendanceReward, PuzzleRewardType::Hint, 2,
                                       PanelHintStageReward::Mode::Bonus)},
    {"hint", MidGame(), OnStage(12, Tapping("BtnHint"))},
    {"hint-video", MidGame().WithHints(0), OnStage(12, Tapping("BtnHint"))},
    {"pause", MidGame(), OnStage(12, Tapping("BtnPause"))},
    {"retryConfirm", MidGame(), OnStage(12, Opening(PopupType::retryConfirm))},
    {"moveReward", MidGame(), OnStage(12, DrawMoveReward)},
    {"stageMoveConfirm", MidGame(), OnStage(12, Opening(PopupType::stageMoveConfirm))},
    {"rewardStageEnter", MidGame(), OnStage(12, Opening(PopupType::rewardStageEnter)), {}, 1},
    {"tutorialStageEnter", Save(), OnStage(1)},
    {"Game-hintTutorial", Save().AtStage(1, 2), OnStage(2)},
    {"Game-movesTutorial", Save().AtStage(1, 2), OnStage(2, Tapping("TutorialHint/BtnClose"))},
    {"Game-coinTutorial", Save().AtStage(1, 3), OnStage(3)},
    {"Game-undoTutorial", MidGame(), OnStage(12, ShowUndoTip)},
    {"Game-decorationTutorial", Save().AtStage(1, 6).WithCoins(120), EnterDecorationLesson},
};

} // namespace
