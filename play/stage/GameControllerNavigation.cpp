// GameController: moving to the neighbouring stages, and leaving the screen.

#include "engine/ui/UiButton.h"
#include "foundation/settings/Constants.h"
#include "platform/ads/AdsManager.h"
#include "platform/trace/Vendor.h"
#include "play/popups/PanelPauseBase.h"
#include "play/popups/PanelStageMoveConfirm.h"
#include "play/stage/GameController.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/EnumUtil.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

using Tarnex::EnumUtil::IsLevel;

// Finds the stages before and after the current one, crossing into the neighbouring level at
// either end, and moves there or leaves the screen. The current stage is the pair of
// GlobalData::CurLevelID and curStageID, which MoveTo changes together before it asks for a new
// layout. The previous and next buttons go through RequestMove, which asks the player first when
// there is progress to lose. disRefCount holds the buttons off while that question or the exit ad
// is pending.
static bool LevelExists(int levelID) {
    return std::ranges::count(TableLevelPack::instance().GetAllLevelIdsExceptDaily(), levelID) > 0;
}

// Also true for an id that is not a level, so NextStageAfter never steps from such an id into
// another level.
bool GameController::IsMaxLevel(int levelID) {
    return !IsLevel(levelID) || !LevelExists(levelID + 1);
}

int GameController::StartStageID(int levelID) {
    return TablePuzzle::instance().GetStartPuzzleID(TableLevelPack::instance().GetLevelPack(levelID));
}

int GameController::EndStageID(int levelID) {
    return TablePuzzle::instance().GetEndPuzzleID(TableLevelPack::instance().GetLevelPack(levelID));
}

// From the first stage of level 3 this gives the last stage of level 2. Locks are not looked at
// here.
std::optional<GameController::StageID> GameController::PrevStage() const {
    const int level = GlobalData::CurLevelID;
    if (curStageID > StartStageID(level))
        return StageID{level, curStageID - 1};
    if (IsLevel(level) && LevelExists(level - 1))
        return StageID{level - 1, EndStageID(level - 1)};
    return std::nullopt;
}

// If a level ends at puzzle 60, 59 leads to 60, and 60 leads to the start puzzle of the next
// level, which is read from the table rather than taken to be 61.
std::optional<GameController::StageID> GameController::NextStageAfter(int levelID, int puzzleID) {
    if (puzzleID < EndStageID(levelID))
        return StageID{levelID, puzzleID + 1};
    if (!IsMaxLevel(levelID))
        return StageID{levelID + 1, StartStageID(levelID + 1)};
    return std::nullopt;
}

bool GameController::IsNextStageOpen(int levelID, int puzzleID) {
    return IsOpen(NextStageAfter(levelID, puzzleID));
}

bool GameController::IsOpen(std::optional<StageID> stage) {
    // No stage counts as closed, so callers may dereference the optional once this returns true.
    return stage && !TableStage::instance().IsLocked(stage->level, stage->puzzle);
}

void GameController::SetPrevStageButton() {
    // Within a level the way back is open without a look at the lock; only from a level's first
    // stage is the previous one checked.
    btnStagePrev->SetInteractable(curStageID != StartStageID(GlobalData::CurLevelID) || IsOpen(PrevStage()));
}

void GameController::SetNextStageButton() {
    btnStageNext->SetInteractable(IsOpen(NextStage()));
}

void GameController::OnClick_StagePrev() {
    if (!ClickEnabled())
        return;
    if (const std::optional<StageID> stage = PrevStage())
        RequestMove(*stage, TotalMove() > 0 || HintMode);
    EventBus::Dispatch(GameEventType::ClickIngameButton, "PrevStage");
}

void GameController::OnClick_StageNext() {
    if (!ClickEnabled())
        return;
    // A running hint counts as progress to lose, except on the very first stage, where only moves
    // already made bring up the question.
    if (const std::optional<StageID> stage = NextStage(); IsOpen(stage))
        RequestMove(*stage, TotalMove() > 0 || (HintMode && !IsFirstStageInFirstLevel()));
    EventBus::Dispatch(GameEventType::ClickIngameButton, "NextStage");
}

// The lock holds for as long as the question is open, whatever the answer.
void GameController::RequestMove(StageID stage, bool confirm) {
    if (!confirm) {
        MoveTo(stage);
        return;
    }
    const auto unlock = [this] { disRefCount = 0; };
    if (auto* popup = GameManager::instance->OpenPopup<PanelStageMoveConfirm>(PopupType::stageMoveConfirm, unlock)) {
        // Set only once the popup is there, because unlock, handed to that popup, is what resets
        // it.
        disRefCount = 1;
        popup->Set([this, stage] { MoveTo(stage); });
    }
}

void GameController::MoveTo(StageID stage) {
    // SetNewLevel takes no stage, so both ids must be in place before it is called.
    GlobalData::CurLevelID = stage.level;
    curStageID = stage.puzzle;
    SetNewLevel();
}

void GameController::OnClick_Prev() {
    if (!ClickEnabled())
        return;
    // Locked before the ad is requested, so a second press cannot start another exit. It is not
    // released here, as the callback leaves the screen.
    disRefCount = 1;
    Vendor::TraceStageEvent(TraceEvent::click_exit);
    AdsManager::instance().ForceShowInterstitial([this](bool) { LeaveFor(SceneType::SelectStage); }, AdLocation::prev);
}

void GameController::OpenPausePanel() {
    if (auto* popup = GameManager::instance->OpenPopup<PanelPauseBase>(PopupType::pause))
        popup->Set([this] { LeaveFor(SceneType::title); }, [this](PopupType type) { OnClickReplayOfPopup(type); });
}

void GameController::LeaveFor(SceneType screen) {
    // Some callers come from the clear popup, with the shield still up. The stage is then cleared
    // before the screen changes.
    HideTransObj();
    ClearStage();
    GameManager::instance->ChangeTo(screen);
}
