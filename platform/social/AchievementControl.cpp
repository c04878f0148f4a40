/*
 * Builds a table from game events to achievement ids and their totals, then hands the number
 * carried by an incoming event to that event's entry.
 */
#include "platform/social/AchievementControl.h"

void AchievementControl::Init() {
    EventBus::Subscribe(this, &AchievementControl::OnGameEvent);

    using enum GameEventType;
    Add(PlayGames, "ACHIEVEMENT_PLAY_GAMES_", {10, 20, 50, 100, 300, 500, 1000, 3000, 5000, 7500, 10000});
    Add(GetStars, "ACHIEVEMENT_STARS_", {10, 20, 50, 100, 300, 500, 1000, 3000, 5000, 7500, 10000});
    Add(OnUnlockLevel, "ACHIEVEMENT_OPEN_LEVEL_", {2, 3, 4, 5});
    Add(PushBlock, "ACHIEVEMENT_PUSH_TIMES_", {100, 200, 500, 1000, 5000, 10000, 30000, 50000, 70000, 90000, 120000});
    // With the suffix, threshold 7 becomes the id "ACHIEVEMENT_PLAY_7_DAYS".
    Add(ChangePlayDays, "ACHIEVEMENT_PLAY_", {2, 4, 7, 20, 50, 100, 150, 200, 250, 300, 365}, "_DAYS");
    Add(UseHint, "ACHIEVEMENT_HINT_USE_TIMES_",
        {5, 10, 20, 30, 50, 100, 200, 300, 500, 1000, 2000, 3000, 5000, 7500, 10000});
    Add(GetMyPlayer, "ACHIEVEMENT_MY_PLAYER_NUM_", {5, 10, 15, 25, 35, 45, 60, 75, 90});
    Add(GetPerfect, "ACHIEVEMENT_PERFECT_", {3, 5, 10, 50, 100, 200, 300, 500, 800, 1200});
}

void AchievementControl::Add(GameEventType event, std::string_view prefix, std::initializer_list<int> thresholds,
                             std::string_view suffix) {
    // Creates the entry on first use; a second Add for the same event would extend it, not replace
    // it.
    AchievementInfo& info = infos[event];
    info.eventType = event;
    for (const int threshold : thresholds)
        info.targetValues[fmt::format("{}{}{}", prefix, threshold, suffix)] = static_cast<float>(threshold);
}

void AchievementControl::OnGameEvent(GameEventType type, const EventParam& param) {
    // Uses find, since indexing would add an empty entry for an unlisted event. The parameter is
    // read as an int for listed events alone.
    if (const auto info = infos.find(type); info != infos.end())
        info->second.Update(param.As<int>());
}
