#pragma once

#include "engine/core/DateTime.h"
#include "foundation/singleton/SingletonMB.h"

// The notification step of the chain after a clear. This build switches notifications on without asking, and sends
// none.
class NotificationControl final : public SingletonMB<NotificationControl> {
public:
    // The keys of the reminders' texts.
    static constexpr std::string_view LOCAL_PUSH_MSG_01 = "QJ_UI_0097";
    static constexpr std::string_view LOCAL_PUSH_MSG_02 = "QJ_UI_0098";
    static constexpr std::string_view LOCAL_PUSH_MSG_03 = "QJ_UI_0099";
    static constexpr std::string_view LOCAL_PUSH_MSG_04 = "QJ_UI_0100";

    void Init() { TurnOn(); }
    void TurnOn();

    void HandleNotification(Action onEnd);
    void RegisterLocalNotification(std::string_view /*contents*/, Engine::DateTime /*pushDate*/) {}
};
