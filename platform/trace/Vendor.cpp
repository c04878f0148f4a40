/*
 * Shapes the game's events for the publisher's SDK and decides when an interstitial may be shown.
 * Stage events take their id from the current level and puzzle in GlobalData, then leave through
 * TraceEvent like the others. The stage clock lives in memory, while the clear count and the time
 * of the last interstitial are kept in the preferences and outlast a restart.
 */
#include "platform/trace/Vendor.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "platform/bridge/GameConfig.h"
#include "platform/bridge/PellanSDK.h"
#include "puzzle/database/PuzzleRewardType.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/framework/GlobalData.h"

#include <fmt/core.h>

#include <algorithm>

namespace PellanArt::Vendor {
namespace {

constexpr std::string_view K_TOTAL_COMPLETE_LEVEL = "cat_total_complete_level";

int startLevelTimeLine = 0;

} // namespace

void TraceEvent(PellanArt::TraceEvent eventKey, const TraceData& dataDict) {
    PellanSDK::TraceEvent(NameOf(eventKey), dataDict);
}

void TraceStageEvent(PellanArt::TraceEvent eventKey, const TraceData& more) {
    TraceData data{{"stageid", CurStageKey()}};
    data.insert(data.end(), more.begin(), more.end());
    TraceEvent(eventKey, data);
}

// GlobalData must already name the new stage, since both events and the list of seen stages take
// their key from it.
void OnStageStart() {
    TraceStageEvent(TraceEvent::start_stage_str);
    SetStageStartTime();
    const std::string key = CurStageKey();
    if (std::ranges::count(PlayStageIdPerDay, key) == 0) {
        PlayStageIdPerDay.push_back(key);
        TraceStageEvent(TraceEvent::first_start_stage_str);
    }
}

void TraceRewardEvent(PellanArt::TraceEvent eventKey, PuzzleRewardType rewardType) {
    if (rewardType == PuzzleRewardType::Coin)
        TraceStageEvent(eventKey, {{"itemname", "coin"}});
    else if (rewardType == PuzzleRewardType::Hint)
        TraceStageEvent(eventKey, {{"itemname", "magnifier"}});
}

void TraceAdEvent(AdType type, AdLocation location) {
    TraceEvent(TraceEvent::adshow,
               {{"type", std::string(AdTypeToKey(type))}, {"source", std::string(NameOf(location))}});
}

void TraceAdPlay(std::string_view type, const std::optional<std::string>& source) {
    // The source entry is sent even without a source, with its default value. It has to stay last,
    // because it is filled in through back().
    TraceData data{{"type", std::string(type)}, {"source"}};
    if (source)
        data.back().value = *source;
    TraceEvent(TraceEvent::adplay, data);
}

std::string StageKey(int levelID, int puzzleID) {
    return fmt::format("{}_{}", levelID, puzzleID);
}

std::string CurStageKey() {
    return StageKey(GlobalData::CurLevelID, GlobalData::CurPuzzleID);
}

std::string_view AdTypeToKey(AdType type) {
    switch (type) {
    case AdType::Banner:
        return "banner";
    // Both full-screen types share one key, so events do not tell them apart.
    case AdType::Interstitial:
    case AdType::FullVideo:
        return "fv";
    case AdType::RewardVideo:
        return "rv";
    default:
        return "ad";
    }
}

int TotalCompletedLevel() {
    return Engine::Preferences::GetInt(K_TOTAL_COMPLETE_LEVEL);
}

void SetTotalCompletedLevel(int total) {
    Engine::Preferences::SetInt(K_TOTAL_COMPLETE_LEVEL, total);
}

void OnStageClear() {
    SetTotalCompletedLevel(TotalCompletedLevel() + 1);
    // Reads the stored total back after the increase, so the clear that follows a total of 6
    // reports 7.
    PellanSDK::ReportLevel(TotalCompletedLevel());
}

void SetStageStartTime() {
    startLevelTimeLine = PellanSDK::TimeStampNow();
}

int GetStageEndTime() {
    return PellanSDK::GetRunningSeconds(startLevelTimeLine);
}

bool CanShowInterstital() {
    // Checked before the cool-down, so a new player sees no interstitial however much time has
    // passed.
    if (!TableStage::instance().IsCleared(1, 2)) {
        Engine::Log::Info("<color=orange>--- 首关保护, 不播放插屏. </color>");
        return false;
    }
    return IsInterstitialReady();
}

bool IsInterstitialReady(int stageId) {
    const GameConfig& config = GameConfig::Inst();
    const int levelID = stageId == -1 ? GlobalData::CurLevelID : stageId;
    // The limit itself still belongs to the first cool-down: with a limit of 3, level 3 uses
    // adInterstitialCD1 and level 4 uses adInterstitialCD2.
    const int coolDown = levelID > config.adInterstitalStage ? config.adInterstitialCD2 : config.adInterstitialCD1;
    const std::int64_t elapsed =
        std::int64_t{TimeUtil::GetTimeStamp()} - Engine::Preferences::GetInt(K_INTERSTITIAL_VIEW_TIME);
    // A cool-down below 1 switches the wait off. With 60, an elapsed 59 is refused and 60 is let
    // through. Asking does not restart the wait; only ResetInterstitialViewTime does.
    if (coolDown >= 1 && elapsed < coolDown) {
        Engine::Log::Info(fmt::format("--- Can't show interstitial, in CD: {}/{}.", elapsed, coolDown));
        return false;
    }
    Engine::Log::Info(fmt::format("--- Show interstitial success, with in CD:{}.", coolDown));
    return true;
}

void ResetInterstitialViewTime() {
    // Has to use the same clock as IsInterstitialReady, which subtracts this value from the
    // present time.
    Engine::Preferences::SetInt(K_INTERSTITIAL_VIEW_TIME, TimeUtil::GetTimeStamp());
}

bool IsDebugMode() {
    return GameConfig::Inst().IsDebugMode();
}

} // namespace PellanArt::Vendor
