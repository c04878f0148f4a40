// Monkey: the player and the phone that a seed stands for.

#include "engine/ui/Localization.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCat.h"
#include "puzzle/tables/TableCatItem.h"
#include "puzzle/tables/TableLevelPack.h"
#include "tools/playtest/game/Monkey.h"

#include <filesystem>

namespace {

// Much happens in a pack's first stages and at its last, so those are chosen more often than the rest.
void ChooseProgress(Dice& dice) {
    const TableLevelPack& packs = TableLevelPack::instance();
    const std::vector<int> home = packs.GetNomalLevelIDs();
    const int level = dice.Pick({home.front(), dice.Pick(home), home.back(), dice.Pick(packs.GetTravelLevelIDs())});
    const int stages = TablePuzzle::instance().GetPuzzelCount(packs.GetLevelPack(level));
    const int stage = dice.Pick({2 + dice.Below(8), 2 + dice.Below(stages - 1), stages - dice.Below(3)});
    // With fewer stars the next pack is often still locked at the end of this one.
    Save::Reach(level, stage, dice.Pick({3, 3, 1}));
}

void ChooseCollection(Dice& dice) {
    const int rarity = dice.Pick({1, 3, 10});
    for (const int catID : TableCat::instance().GetCatIds()) {
        if (dice.OneIn(rarity)) {
            UserStorage::SetCatAppearance(catID);
            UserStorage::AddMyCat(catID);
        }
    }
    using namespace Constants;
    for (const std::string_view type :
         {ITEM_TYPE_BOX, ITEM_TYPE_BODY, ITEM_TYPE_FACE, ITEM_TYPE_GLASS, ITEM_TYPE_STICKER}) {
        for (const int itemID : TableCatItem::instance().GetItemIdsByType(type)) {
            if (dice.OneIn(rarity))
                UserStorage::AddItem(itemID);
        }
    }
}

} // namespace

Save Monkey::ChooseSave(int seed, const std::string& folder) {
    Dice dice(seed);
    if (dice.OneIn(8) || (!folder.empty() && std::filesystem::exists(folder + "/preferences.db")))
        return {};
    return Save().With([dice]() mutable {
        ChooseProgress(dice);
        ChooseCollection(dice);
        UserStorage::Coin = dice.Pick({0, 4, 300, 20000});
        UserStorage::Hint = dice.Pick({0, 1, 30});
        UserStorage::Language = dice.Pick(Engine::Localization::Languages());
    });
}

GameOptions Monkey::ChooseOptions(int seed, const std::string& folder) {
    Dice dice(~seed);
    GameOptions options{.driver = {.folder = folder, .seed = seed}, .trustedTime = seed % 2 == 0};
    options.driver.screen = dice.Pick<Desktop::WindowSize>({{}, {1080, 2340}, {1280, 720}});
    options.driver.timeZone = dice.Pick({"UTC", "CST-8", "PST8PDT,M3.2.0,M11.1.0"});
    // Midnight, the year's end and a leap day are all near.
    options.driver.clock =
        dice.Pick<Engine::DateTime>({{2025, 3, 8, 10, 0, 0}, {2025, 12, 31, 23, 55, 0}, {2028, 2, 28, 23, 50, 0}});
    return options;
}
