/*
 * Sets the stored notification switch and passes the chain on without delay.
 */
#include "platform/social/NotificationControl.h"

#include "puzzle/profile/UserStorage.h"

void NotificationControl::TurnOn() {
    UserStorage::Notification = true;
}

void NotificationControl::HandleNotification(Action onEnd) {
    Engine::Call(std::move(onEnd));
}
