#pragma once

#include "engine/core/Action.h"

#include <string>
#include <vector>

// What a player has done before a headless run begins: Save().AtStage(1, 10).WithCoins(3).
// A plain Save() is a fresh install.
class Save {
public:
    // Has cleared every stage before this one with that many stars, the earlier home packs included, has been through
    // the tutorials of those stages, owns the first cat, and has opened the packs that those stars have earned.
    Save& AtStage(int levelID, int puzzleID, int stars = 3);
    Save& WithCoins(int coins);
    Save& WithHints(int hints);
    Save& WithCats(std::vector<int> catIDs);
    // The cat has been met, and has that many points more.
    Save& WithFriendship(int catID, int points);
    Save& Wearing(int catID, int cushionID, std::vector<int> itemIDs);
    Save& WithItems(std::vector<int> itemIDs);
    Save& InLanguage(std::string code);
    // In a build whose settings show the cheat controls.
    Save& WithCheats();
    // Any other change. It runs when the tables and the profile are loaded.
    Save& With(Action change);

    // What AtStage does, for a change that looks at the tables to choose the stage.
    static void Reach(int levelID, int puzzleID, int stars = 3);

    // Writes it to the open preferences.
    void Apply() const;

private:
    std::vector<Action> changes;
};
