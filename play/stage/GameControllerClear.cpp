// GameController: recording a clear, and its steps in the chain of popups that follows.

#include "economy/packs/PanelStageAllClear.h"
#include "platform/ads/AdsManager.h"
#include "platform/content/TutoManager.h"
#include "platform/trace/Vendor.h"
#include "play/clear/PanelClear.h"
#include "play/reward/PanelHintStageReward.h"
#include "play/stage/GameController.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

using Tarnex::GameClearResult;

// A button of the clear popup shows an interstitial first, and then acts whether or not there was one.
static PanelClear::ButtonAction AfterInterstitial(AdLocation location, bool forceShow,
                                                  std::function<void(PopupType)> action) {
    // Captured by value, since the button and the ad call back after this function has returned.
    return [=](PopupType popup, bool /*watchedVideo*/) {
        AdsManager::instance().ShowInterstitial([=](bool) { action(popup); }, location, forceShow);
    };
}

int GameController::ConvertClearResultToStarNum(GameClearResult result) {
    // Results ranked above wonderful earn the same number of stars as wonderful.
    return static_cast<int>(std::min(result, GameClearResult::wonderful));
}

void GameController::UpdateClearRecord() {
    // The base sets clearResult, from which the stars are worked out, so it has to run first.
    GameControllerBase::UpdateClearRecord();
    clearStarNum = ConvertClearResultToStarNum(clearResult);

    // The total is read before and after the stage is recorded, and the difference is what this
    // clear added. If it goes from 40 to 42, addedStarNum is 2 whatever clearStarNum is.
    const int starsBefore = UserStorage::TotalStar;
    TableStage::instance().SetStageClear(GlobalData::CurLevelID, curStageID, clearStarNum, TotalMove(), clearResult);
    addedStarNum = UserStorage::TotalStar - starsBefore;
    UserStorage::StarForReward += addedStarNum;

    // Friendship grows by the stars of this clear, not by those new to the total, so a clear that
    // adds nothing to the total can still raise it.
    UserStorage::AddCatFriendShip(UserStorage::CurPlayer, clearStarNum);
    UserStorage::AddClearCount();
    if (!UserStorage::GetMyCatIDs().empty())
        UserStorage::ClearedNumAfterGettingCat += 1;
}

// The game manager runs the chain from here and comes back to this class for the reward and the
// clear popup.
void GameController::HandleClearStage(GameClearResult result) {
    GameManager::instance->HandleClearStage(result, PopupType::clear);
}

void GameController::HandleRewardStageClearAct(Action onEnd) {
    // Hints when positive, coins when negative. A tutorial's reward takes the place of the puzzle's own.
    int reward = TutoManager::GetStageRewardsInTuto(GlobalData::CurLevelID, curStageID);
    // canReceiveReward holds back the puzzle's own reward only; a tutorial's reward is given
    // regardless of it.
    if (reward == 0 && canReceiveReward)
        reward = TablePuzzle::instance().GetRewardNum(CurPack(), curStageID);

    // The chain waits for onEnd, so it must be called even when there is nothing to give.
    if (reward == 0) {
        Engine::Call(onEnd);
        return;
    }
    // The sign picks the kind and the absolute value the amount: -20 gives 20 coins, 2 gives 2
    // hints.
    const PuzzleRewardType type = reward < 0 ? PuzzleRewardType::Coin : PuzzleRewardType::Hint;
    PanelHintStageReward::Give(type, std::abs(reward), onEnd);
}

void GameController::OpenClearPopup(Action onEnd) {
    GameControllerBase::OpenClearPopup(onEnd);
    // The stage's own popup, opened at once after an ordinary clear and handed on as the follow-up
    // when the clear finishes a pack.
    const Action next = [this, onEnd] { OpenStageClearPopup(onEnd); };
    // Both are needed: noClearedStage must be set and the stage must be the last of its level.
    const bool finishesPack = noClearedStage && curStageID == EndStageID(GlobalData::CurLevelID);
    if (!finishesPack)
        next();
    else if (auto* popup = GameManager::instance->OpenPopupOrGoOn<PanelStageAllClear>(PopupType::StageAllClear, next))
        popup->Set(GlobalData::CurLevelID);
}

void GameController::OpenStageClearPopup(Action onOpeningActEnd) {
    auto* popup = GameManager::instance->OpenPopup<PanelClear>(PopupType::clear);
    if (!popup)
        return;
    UserStorage::NextPlayer = -1;
    TraceClear();
    TutoManager::SetStageClear(GlobalData::CurLevelID, curStageID);

    const auto onClickStages = AfterInterstitial(AdLocation::stage_clear_stages, false, [this](PopupType type) {
        GameManager::instance->ClosePopupWithoutTween(type);
        LeaveFor(SceneType::SelectStage);
    });
    // Next and Replay reset the pass count before they go on, while the way to the stage list
    // leaves it alone.
    const auto onClickNext = AfterInterstitial(AdLocation::stage_clear_next, false, [this](PopupType type) {
        GameManager::instance->ClearClearRewardPassCount();
        GameManager::instance->ClosePopupWithoutTween(type);
        GotoNextStage();
    });
    // Replay is the one button here that forces its interstitial.
    const auto onClickReplay = AfterInterstitial(AdLocation::stage_clear_replay, true, [this](PopupType type) {
        GameManager::instance->ClearClearRewardPassCount();
        OnClickReplayOfPopup(type);
    });
    popup->Set(TotalMove(), clearStarNum, addedStarNum, clearResult, false, std::move(onOpeningActEnd), onClickStages,
               onClickNext, onClickReplay);
}

// The two results differ: the end event carries the stars added to the total, the clear event the
// stars of this clear. The pass time is sent only when it is above 0.
void GameController::TraceClear() const {
    Vendor::TraceStageEvent(TraceEvent::end_stage_str, {{"result", std::to_string(addedStarNum)}});
    if (const int seconds = Vendor::GetStageEndTime(); seconds > 0)
        Vendor::TraceStageEvent(TraceEvent::stage_pass_time, {{"passtime", seconds}});
    Vendor::TraceStageEvent(TraceEvent::stage_clear_str, {{"result", std::to_string(clearStarNum)}});
}

// Serves the pause panel as well as the clear popup. After a clear the shield is still up, so it
// has to go before the stage is played again.
void GameController::OnClickReplayOfPopup(PopupType popupType) {
    GameManager::instance->ClosePopupWithoutTween(popupType);
    HideTransObj();
    Replay();
}

// The clear popup hides its Next while the next stage is locked, so the stage list is only a way out of the unexpected.
void GameController::GotoNextStage() {
    // The shield has been up since the clear and would keep presses from the next stage.
    HideTransObj();
    if (const std::optional<StageID> next = NextStage(); IsOpen(next))
        MoveTo(*next);
    else
        LeaveFor(SceneType::SelectStage);
}
