/*
 * Sends both haptics through one helper that reads the setting at each call, so a change applies
 * from the next one.
 */
#include "play/touch/TapticManager.h"

#include "engine/host/Phone.h"
#include "puzzle/profile/UserStorage.h"

using Engine::Phone;

static void Vibrate(Phone::Haptic haptic) {
    if (UserStorage::Taptic)
        Phone::Current().Vibrate(haptic);
}

void TapticManager::Selection() {
    Vibrate(Phone::Haptic::Selection);
}

void TapticManager::Success() {
    Vibrate(Phone::Haptic::Success);
}
