#pragma once

#include "shell/manager/GameManager.h"
#include "tools/playtest/game/GameDriver.h"

// One picture of the tour: a screen or a popup with believable contents. Each is taken in a fresh run of its own.
// The files beside this one each list the stops of one topic:
//     const TourStops stops{{"pause", Save().AtStage(1, 12), [](GameDriver& game) { ... }}, ...};
struct TourStop {
    // The screen's or popup's type, and after a dash what sets this stop apart from others of that type.
    std::string name;
    Save save;
    // Leads from the title to what is to be pictured.
    std::function<void(GameDriver& game)> arrange;
    GameOptions options;
    // How long after that the picture is taken; the default lets an opening animation finish.
    double settlingSeconds = 0.6;

    std::string Type() const { return name.substr(0, name.find('-')); }
};

struct TourStops {
    TourStops(std::initializer_list<TourStop> stops) { All().insert(All().end(), stops); }
    explicit TourStops(const std::vector<TourStop>& stops) { All().insert(All().end(), stops.begin(), stops.end()); }

    static std::vector<TourStop>& All() {
        static std::vector<TourStop> all;
        return all;
    }
};

// For a popup that needs no data.
std::function<void(GameDriver&)> Opening(PopupType type);

// For one whose Set takes these arguments.
template <class Panel, class... Arguments>
auto OpeningWith(PopupType type, Arguments... arguments) {
    return [=](GameDriver& game) {
        game.Manager().OpenPopup<Panel>(type)->Set(arguments...);
        game.Wait(0.3);
    };
}
