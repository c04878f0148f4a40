/*
 * Listens to the event bus and translates selected game events into named analytics events. Init
 * subscribes two handlers, one for events by type alone and one for those that carry a parameter.
 * Both end in LogEvent, which hands over to AnalyticControl. Only puzzle starts need state, the
 * counter that thins out START_STAGE.
 */
#include "platform/analytics/AnalyticManager.h"

#include "foundation/settings/Constants.h"
#include "platform/analytics/AnalyticControl.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/GlobalData.h"

using Tarnex::TextParameters;

namespace {

constexpr int FIRST_STAGES = 5;
constexpr int PLAYS_PER_EVENT = 5;

// In the daily level the stage number comes from the stored daily index, and the day is added to
// tell equal indexes apart.
TextParameters CurrentStage() {
    const std::string level = std::to_string(GlobalData::CurLevelID);
    if (GlobalData::CurLevelID != Constants::LEVEL_ID_DAILY)
        return {{"level", level}, {"stage", std::to_string(GlobalData::CurPuzzleID)}};
    return {{"level", level},
            {"stage", std::to_string(UserStorage::CurDailyIndex)},
            {"day", std::to_string(UserStorage::CurDailyDay)}};
}

} // namespace

void AnalyticManager::Init() {
    EventBus::Subscribe(this, &AnalyticManager::OnGameEvent_NoParam);
    EventBus::Subscribe(this, &AnalyticManager::OnGameEvent);
}

void AnalyticManager::LogEvent(std::string_view name) {
    AnalyticControl::TrackCustomEvent(name);
}

void AnalyticManager::LogEvent(std::string_view name, const TextParameters& param) {
    AnalyticControl::TrackCustomEvent(name, param);
}

int AnalyticManager::GetBasePlayCount() {
    const bool isFirstStages = GlobalData::CurLevelID == Constants::LEVEL_ID_BEGIN && GlobalData::CurPuzzleID >= 1 &&
                               GlobalData::CurPuzzleID <= FIRST_STAGES;
    return isFirstStages ? 1 : PLAYS_PER_EVENT;
}

void AnalyticManager::OnGameEvent_NoParam(GameEventType type) {
    if (type == GameEventType::CreatePuzzle)
        LogPlay();
    else if (type == GameEventType::OpenShop)
        LogEvent("OPEN_SHOP");
    else if (type == GameEventType::OpenPause)
        LogEvent("CLICK_PAUSE");
}

void AnalyticManager::OnGameEvent(GameEventType type, const EventParam& param) {
    using Product = std::map<std::string, std::string>;
    // The map's entries become parameters in key order. A product of another type is dropped.
    if (type == GameEventType::ClickProduct && param.Is<Product>())
        LogEvent("CLICK_BUY", TextParameters(param.As<Product>().begin(), param.As<Product>().end()));
    else if (type == GameEventType::ClickIngameButton)
        LogNamed("CLICK_BUTTONS", param);
    else if (type == GameEventType::CLICK_AD)
        LogNamed("CLICK_AD", param);
    else if (type == GameEventType::AD_END)
        LogNamed("AD_END", param);
}

void AnalyticManager::LogPlay() {
    const TextParameters stage = CurrentStage();
    LogEvent("PLAY_GAME", stage);
    // The threshold can fall from 5 to 1 between two starts. With a count of 3, entering one of
    // the first stages makes it 4, which an equality test would miss.
    if (++playCount >= GetBasePlayCount()) {
        LogEvent("START_STAGE", stage);
        playCount = 0;
    }
}

// An event whose parameter is not a string is not logged.
void AnalyticManager::LogNamed(std::string_view eventName, const EventParam& name) {
    if (name.Is<std::string>())
        LogEvent(eventName, {{"name", name.As<std::string>()}});
}
