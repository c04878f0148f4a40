/*
 * Runs a set from the day and index kept in the profile: they choose the board, its reward and the
 * pictures around it. A solved puzzle has to pass through HandleRewardStageClearAct before the
 * clear popup opens, because the reward moves the index on and may close the set, and the popup
 * shows both. From there Next builds a board from the new index, while Close goes back to the
 * title. Nothing about progress is held in this object, so Enter picks up wherever the profile
 * stands.
 */
#include "economy/daily/DailyPuzzleController.h"

#include "economy/daily/PanelClearDailyPuzzle.h"
#include "economy/daily/PanelPauseDailyPuzzle.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ShowOnly.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "platform/ads/AdsManager.h"
#include "platform/trace/Vendor.h"
#include "play/reward/PanelHintStageReward.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

namespace {

const Engine::Registration<DailyPuzzleController> registration;

// Which cat, moon and gift box the current puzzle has. A day with more puzzles than those goes on with the last.
int CurStep() {
    // With a step count of 3, indexes 0, 1 and 2 stay as they are and index 3 gives 2, which keeps
    // lookups in moons and giftBoxes within their lists.
    return std::min(DailyPuzzleController::GetPuzzleIndex(), Constants::DAILY_PUZZLE_STEP_COUNT - 1);
}

void CreditFoundCoins() {
    // Taking the coins and zeroing the counter in one step means that a second call cannot pay
    // them again.
    const int coins = std::exchange(GlobalData::SearchedCoin, 0);
    if (coins == 0)
        return;
    UserStorage::Coin += coins;
    Vendor::TraceEvent(TraceEvent::get_coin, {{"count", coins}, {"source", "DailyPuzzleController"}});
}

} // namespace

int DailyPuzzleController::GetPuzzleIndex() {
    // A stored 1 gives 0 and a stored 3 gives 2. Right after a set's last reward the result equals
    // the number of its puzzles, one past the last valid index.
    return UserStorage::CurDailyIndex - DAILY_FIRST_INDEX;
}

void DailyPuzzleController::DeclareFields(Engine::Fields& fields) {
    GameControllerBase::DeclareFields(fields);
    fields.Add("btnInventory", btnInventory);
    fields.Add("lblInfo", lblInfo);
    fields.Add("moons", moons);
    fields.Add("giftBoxes", giftBoxes);
}

void DailyPuzzleController::Init() {
    GameControllerBase::Init();
    btnInventory->onClick = [] {
        Vendor::TraceStageEvent(TraceEvent::click_cat_button_dp_str);
        GameManager::instance->OpenPopup(PopupType::inventory);
    };
}

void DailyPuzzleController::Enter() {
    GameControllerBase::Enter();
    SetTheme();
    SetNewLevel();
}

// Serves both the board on entry and the one after Next, so whatever is still on the stage is
// cleared first. Which puzzle comes is decided by the profile alone, through GetPuzzle.
void DailyPuzzleController::SetNewLevel() {
    ClearStage();
    SetPuzzle();
}

Board DailyPuzzleController::GetPuzzle() {
    return TablePuzzle::instance().GetDailyPuzzle(UserStorage::CurDailyDay, GetPuzzleIndex());
}

void DailyPuzzleController::SetBlockTheme() {
    GlobalData::SetBlockTheme(TableLevelPack::instance().GetData(Constants::LEVEL_ID_DAILY).GetBlocksByRandom());
}

Engine::SceneObject& DailyPuzzleController::GetPlayerBlock() {
    return GameManager::instance->GetDailyPlayerBlock(CurStep());
}

// Coins that were found on an earlier board must not be paid at this one's clear.
void DailyPuzzleController::SetStageInfo() {
    GlobalData::ResetGainedCoinInGame();
}

void DailyPuzzleController::SetUI() {
    GameControllerBase::SetUI();
    // The index counts from 0 and the label from 1, so with three steps the first puzzle reads
    // 1/3.
    lblInfo->SetText(fmt::format("{}/{}", GetPuzzleIndex() + 1, Constants::DAILY_PUZZLE_STEP_COUNT));
    Engine::ShowOnly(moons, CurStep());
    Engine::ShowOnly(giftBoxes, CurStep());
}

// The daily cat is not one of the player's, so choosing or dressing one of those leaves the board alone.
void DailyPuzzleController::OnGameEvent_NoParam(GameEventType type) {
    if (type != GameEventType::ChangePlayer)
        GameControllerBase::OnGameEvent_NoParam(type);
}

void DailyPuzzleController::OpenPausePanel() {
    auto* popup = GameManager::instance->OpenPopup<PanelPauseDailyPuzzle>(PopupType::pauseDailyPuzzle);
    if (!popup)
        return;
    // Leaving does not touch the stored index, so a puzzle given up here is still the current one.
    popup->Set([this] { LeaveForTitle(); },
               [this](PopupType) {
                   HideTransObj();
                   Replay();
               });
}

// The result is not passed on: a daily reward is looked up by day and index, not by how well the
// puzzle was played.
void DailyPuzzleController::HandleClearStage(Tarnex::GameClearResult /*result*/) {
    GameManager::instance->HandleClearDailyPuzzle();
}

void DailyPuzzleController::HandleRewardStageClearAct(Action onEnd) {
    auto* popup = GameManager::instance->OpenPopup<PanelHintStageReward>(PopupType::hintStageReward, std::move(onEnd));
    if (!popup)
        return;
    const TablePuzzle& puzzles = TablePuzzle::instance();
    const int day = UserStorage::CurDailyDay;
    // Day and index are read before the index moves on, since the reward belongs to the puzzle
    // just solved.
    const int index = GetPuzzleIndex();
    CreditFoundCoins();
    // CurStep counts from 0, so it is raised by one for the popup: the first puzzle gives 1. This
    // too has to be worked out before the index changes.
    popup->SetDailyReward(puzzles.GetDailyPuzzleRewardType(day, index), puzzles.GetDailyPuzzleRewardNum(day, index),
                          static_cast<PanelHintStageReward::DailyClearType>(CurStep() + 1));
    // From here on GetPuzzleIndex and CurStep speak of the next puzzle, so nothing about the
    // solved one may be read below this line.
    UserStorage::CurDailyIndex += 1;
    // In a set of three, solving the last puzzle takes the index from 2 to 3, and 3 >= 3 closes
    // the set. The clear popup reads this flag to decide whether there is a next puzzle.
    if (GetPuzzleIndex() >= puzzles.GetDailyPuzzleCount(day))
        UserStorage::DailyPuzzleOpen = false;
}

void DailyPuzzleController::OpenClearPopup(Action onEnd) {
    // The base gets a copy of onEnd, because the popup below still takes it over.
    GameControllerBase::OpenClearPopup(onEnd);
    auto* popup = GameManager::instance->OpenPopup<PanelClearDailyPuzzle>(PopupType::clearDailyPuzzle);
    if (!popup)
        return;
    popup->Set(
        TotalMove(), clearResult, std::move(onEnd), [this](PopupType, bool) { OnClick_Next(); },
        [this](bool) { OnClick_Close(); });
}

void DailyPuzzleController::OnClick_Next() {
    // Goes on whatever the ad reports, as the argument is ignored.
    const auto goOn = [this](bool) {
        GameManager::instance->ClearClearRewardPassCount();
        // On Next the panel leaves its closing to this callback, so it stays up until the ad is
        // done. On Close it has already closed itself.
        GameManager::instance->ClosePopupWithoutTween(PopupType::clearDailyPuzzle);
        HideTransObj();
        SetNewLevel();
    };
    AdsManager::instance().ShowInterstitial(goOn, AdLocation::daily_puzzle_clear);
}

void DailyPuzzleController::OnClick_Close() {
    const Action leave = [this] {
        GameManager::instance->ClearClearRewardPassCount();
        LeaveForTitle();
    };
    GameManager::instance->ForcePlayInterstitial(leave, AdLocation::daily_puzzle_close);
}

// The stage is emptied before the screen changes. The profile is left alone, so the next Enter
// starts at the current puzzle.
void DailyPuzzleController::LeaveForTitle() {
    HideTransObj();
    ClearStage();
    GameManager::instance->ChangeTo(SceneType::title);
}
