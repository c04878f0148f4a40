#pragma once

#include "foundation/events/EventBus.h"
#include "foundation/singleton/SingletonMB.h"

#include <map>

// The totals at which each achievement is reached. This build does not start it, and reports no achievement.
class AchievementControl final : public SingletonMB<AchievementControl> {
public:
    struct AchievementInfo {
        // The event that carries the new total.
        GameEventType eventType{};
        // By achievement id.
        std::map<std::string, float> targetValues;

        void Update(int /*total*/) const {}
    };

    void Init();

    const std::map<GameEventType, AchievementInfo>& Infos() const { return infos; }

private:
    // An id is `prefix`, the threshold and `suffix`.
    void Add(GameEventType event, std::string_view prefix, std::initializer_list<int> thresholds,
             std::string_view suffix = "");
    void OnGameEvent(GameEventType type, const EventParam& param);

    std::map<GameEventType, AchievementInfo> infos;
};
