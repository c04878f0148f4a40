#pragma once

#include "platform/ads/AdLocation.h"
#include "platform/bridge/AdType.h"
#include "platform/bridge/TraceData.h"
#include "platform/trace/TraceEvent.h"

enum class PuzzleRewardType;

// Reports what the player does to the publisher, and keeps the publisher's rule for the time between interstitials.
//
//     Vendor::TraceEvent(TraceEvent::click_start);
//     Vendor::TraceEvent(TraceEvent::get_coin, {{"count", coins}, {"source", "PanelClear"}});
//     Vendor::TraceStageEvent(TraceEvent::click_exit);
namespace PellanArt::Vendor {

inline constexpr std::string_view K_INTERSTITIAL_VIEW_TIME = "PA_INTERSTITIAL_VIEW_TIME";

// The stages that first_start_stage_str has been sent for since the launch.
inline std::vector<std::string> PlayStageIdPerDay;

void TraceEvent(PellanArt::TraceEvent eventKey, const TraceData& dataDict = {});
// The data is "stageid", and then `more`.
void TraceStageEvent(PellanArt::TraceEvent eventKey, const TraceData& more = {});
// A stage is laid out: start_stage_str, the clock for stage_pass_time starts, and first_start_stage_str follows the
// first time that this launch sees the stage.
void OnStageStart();
// A video has earned a reward: "stageid", and "itemname" for a coin or a hint. Any other type sends nothing.
void TraceRewardEvent(PellanArt::TraceEvent eventKey, PuzzleRewardType rewardType);
// An ad has been asked for, and has begun to play.
void TraceAdEvent(AdType type, AdLocation location);
void TraceAdPlay(std::string_view type, const std::optional<std::string>& source);

// "1_3" for the third puzzle of the first level pack.
std::string StageKey(int levelID, int puzzleID);
std::string CurStageKey();
// How events spell the type, which is not how ad requests do.
std::string_view AdTypeToKey(AdType type);

// Every clear counts, daily or not; the publisher takes the total as the player's level.
int TotalCompletedLevel();
void SetTotalCompletedLevel(int total);
void OnStageClear();

void SetStageStartTime();
// The seconds since SetStageStartTime.
int GetStageEndTime();

// False until the second stage has been cleared, and during the cool-down.
bool CanShowInterstital();
// The cool-down alone. Its length depends on the level pack; -1 means the current one.
bool IsInterstitialReady(int stageId = -1);
void ResetInterstitialViewTime();

bool IsDebugMode();

} // namespace PellanArt::Vendor

namespace Vendor = PellanArt::Vendor;
