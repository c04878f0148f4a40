// GameController: recording a clear, and its steps in the chain of popups that follows.

#include "economy/packs/PanelStageAllClear.h"
#include "platform/ads/AdsManager.h"
#include "platform/content/TutoManager.h"
#include "platform/trace/Vendor.h"
#include "play/stage/GameController.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

using Tarnex::GameClearResult;

int GameController::ConvertClearResultToStarNum(GameClearResult result) {
    return static_cast<int>(std::min(result, GameClearResult::wonderful));
}

void GameController::UpdateClearRecord() {
    GameControllerBase::UpdateClearRecord();
    clearStarNum = ConvertClearResultToStarNum(clearResult);

    const int starsBefore = UserStorage::TotalStar;
    TableStage::instance().SetStageClear(GlobalData::CurLevelID, curStageID, clearStarNum, TotalMove(), clearResult);
    addedStarNum = UserStorage::TotalStar - starsBefore;
    UserStorage::StarForReward += addedStarNum;

    UserStorage::AddCatFriendShip(UserStorage::CurPlayer, clearStarNum);
    UserStorage::AddClearCount();
    if (!UserStorage::GetMyCatIDs().empty())
        UserStorage::ClearedNumAfterGettingCat += 1;
}

void GameController::HandleClearStage(GameClearResult) {
    SetResultUI();
}

void GameController::HandleRewardStageClearAct(Action onEnd) {
    Engine::Call(onEnd);
}

void GameController::OpenClearPopup(Action onEnd) {
    GameControllerBase::OpenClearPopup(onEnd);
    const Action next = [this, onEnd] { OpenStageClearPopup(onEnd); };
    const bool finishesPack = noClearedStage && curStageID == EndStageID(GlobalData::CurLevelID);
    if (!finishesPack)
        next();
    else if (auto* popup = GameManager::instance->OpenPopupOrGoOn<PanelStageAllClear>(PopupType::StageAllClear, next))
        popup->Set(GlobalData::CurLevelID);
}

void GameController::OpenStageClearPopup(Action onOpeningActEnd) {
    Engine::Call(onOpeningActEnd);
}

void GameController::TraceClear() const {
    Vendor::TraceStageEvent(TraceEvent::end_stage_str, {{"result", std::to_string(addedStarNum)}});
    if (const int seconds = Vendor::GetStageEndTime(); seconds > 0)
        Vendor::TraceStageEvent(TraceEvent::stage_pass_time, {{"passtime", seconds}});
    Vendor::TraceStageEvent(TraceEvent::stage_clear_str, {{"result", std::to_string(clearStarNum)}});
}

void GameController::OnClickReplayOfPopup(PopupType popupType) {
    GameManager::instance->ClosePopupWithoutTween(popupType);
    HideTransObj();
    Replay();
}

void GameController::GotoNextStage() {
    HideTransObj();
    if (const std::optional<StageID> next = NextStage())
        MoveTo(*next);
    else
        LeaveFor(SceneType::SelectStage);
}
