/*
 * Builds the arranging step for stops whose popup opens without data.
 */
#include "tools/playtest/tour/Tour.h"

#include "shell/framework/PopupControl.h"

std::function<void(GameDriver&)> Opening(PopupType type) {
    return [type](GameDriver& game) { game.Popups().ForceOpen(type); };
}
