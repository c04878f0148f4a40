/*
 * Registers the stops for the passing screens of start-up, each caught by waiting for its object
 * to show, with launch turned off.
 */
#include "tools/playtest/tour/Tour.h"

namespace {

std::function<void(GameDriver&)> WaitingFor(std::string path) {
    return [path](GameDriver& game) {
        game.WaitUntilShown(path);
        game.Wait(0.5);
    };
}

const TourStops stops{
    {"splash-logo", Save(), WaitingFor("Logo"), {.launch = false}},
    {"splash-health", Save(), WaitingFor("Health"), {.launch = false}},
    {"splash-consent", Save(), WaitingFor("Agreement"), {.launch = false}},
};

} // namespace
