/*
 * Compares the stops of the playtest tour with what the running game contains, so a new screen,
 * popup or level pack without a stop fails here by name.
 */
#include "tools/playtest/tour/Tour.h"

#include "engine/scene/SceneObject.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/PopupBase.h"
#include "shell/framework/PopupControl.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

TEST(Tour, StopsAtEveryScreenAndEveryPopup) {
    GameDriver game;
    std::set<std::string> visited;
    for (const TourStop& stop : TourStops::All())
        visited.insert(stop.Type());

    std::vector<std::string> wanted;
    for (const Engine::SceneObject* screen : game.Get("Screens").Children())
        wanted.push_back(screen->Name());
    for (const Engine::SceneObject* popup : game.Popups().Object().Children()) {
        // Children without a PopupBase are not popups and need no stop.
        if (popup->Find<PopupBase>())
            wanted.push_back(popup->Name());
    }
    for (const std::string& name : wanted)
        EXPECT_TRUE(visited.contains(name)) << "the tour has no stop at " << name;
}

TEST(Tour, StopsInEveryPacksPlace) {
    GameDriver game;
    std::set<std::string> names;
    for (const TourStop& stop : TourStops::All())
        names.insert(stop.name);
    // The stops are matched by name, so pack 3 needs one called "Game-pack3".
    for (const TableLevelPack::Data& pack : TableLevelPack::instance().GetAllDatas())
        EXPECT_TRUE(names.contains(fmt::format("Game-pack{}", pack.ID))) << "the tour has no stop in pack " << pack.ID;
}
