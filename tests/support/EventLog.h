#pragma once

#include "foundation/events/EventBus.h"

#include <string>
#include <utility>
#include <vector>

// Notes every game event while it lives, as "ChangeHintCount" or, with its parameter, "GetStars 3".
class EventLog {
public:
    EventLog() {
        EventBus::Subscribe(this, &EventLog::OnGameEvent_NoParam);
        EventBus::Subscribe(this, &EventLog::OnGameEvent);
    }
    ~EventLog() {
        EventBus::Unsubscribe(this, &EventLog::OnGameEvent_NoParam);
        EventBus::Unsubscribe(this, &EventLog::OnGameEvent);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // The events since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    void OnGameEvent_NoParam(GameEventType type) { events.emplace_back(NameOf(type)); }
    void OnGameEvent(GameEventType, const EventParam& param) { events.back() += " " + param.ToString(); }

    std::vector<std::string> events;
};
