#pragma once

#include "foundation/events/EventBus.h"
#include "foundation/singleton/SingletonMB.h"
#include "platform/analytics/AnalyticsImpl.h"

// Turns what happens on the event bus into the developer's own analytics events.
class AnalyticManager final : public SingletonMB<AnalyticManager> {
public:
    // Calling it again changes nothing.
    void Init();

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, const Tarnex::TextParameters& param);

    // How many puzzle starts make one "START_STAGE": each of the first five stages, and otherwise every fifth.
    static int GetBasePlayCount();

private:
    void OnGameEvent_NoParam(GameEventType type);
    void OnGameEvent(GameEventType type, const EventParam& param);
    void LogPlay();
    void LogNamed(std::string_view eventName, const EventParam& name);

    int playCount = 0;
};
