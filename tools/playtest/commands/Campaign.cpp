// playtest campaign: the whole game from a fresh install, with no cheat.

#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCat.h"
#include "puzzle/tables/TableCatItem.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/Subcommand.h"
#include "tools/playtest/game/Player.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int DAILY_DAYS = 30;

// Empty unless --stages is given. An empty optional equals no int, so the comparison in PlayPack
// then never stops the run.
std::optional<int> stageLimit;
std::string saveFolder;

class Campaign {
public:
    // Both loops over packs return early when PlayPack reports the stage limit. That also skips
    // the final check, since a shortened run need not have won everything.
    void Play() {
        const TableLevelPack& packs = TableLevelPack::instance();
        for (const int levelID : packs.GetNomalLevelIDs()) {
            if (!PlayPack(levelID))
                return;
        }
        for (int day = 0; day < DAILY_DAYS; ++day)
            player.PlayDailyPuzzles();
        Report(fmt::format("{} days of daily puzzles", DAILY_DAYS));
        // row is the pack's place in the travel list, counted from 0; BuyTravelPack gets this and
        // not the level ID.
        for (int row = 0; const int levelID : packs.GetTravelLevelIDs()) {
            player.BuyTravelPack(row++);
            if (!PlayPack(levelID))
                return;
        }
        CheckEverythingIsWon();
    }

private:
    // False when the stage limit ends the run.
    bool PlayPack(int levelID) {
        int left = TablePuzzle::instance().GetPuzzelCount(TableLevelPack::instance().GetLevelPack(levelID));
        // stages runs on from pack to pack, while left starts anew. With a limit of 25 and two
        // packs of 20, the first call plays 20 and returns true; the second plays 5, leaves 15 and
        // returns false. A limit met exactly at a pack's end still returns true, so the run goes
        // on to its next step. Daily puzzles do not count.
        for (; left > 0 && stages != stageLimit; --left, ++stages)
            player.PlayNextStage();
        Report(fmt::format("pack {}", levelID));
        return left == 0;
    }

    void Report(std::string_view after) const {
        // An error that the game only logs ends the run here, at the next report after it.
        if (!game.LoggedErrors().empty())
            throw Engine::Error("the game logged an error: {}", game.LoggedErrors().front());
        fmt::print("{}: {} stages perfect, {} stars, {} cats, {} coins, {} hints\n", after, stages,
                   UserStorage::TotalStar.Get(), UserStorage::GetTotalMyCatCount(), UserStorage::Coin.Get(),
                   UserStorage::Hint.Get());
        std::fflush(stdout);
    }

    void CheckEverythingIsWon() const {
        const std::vector<int>& members = game.Manager().GetSubscriptionPlayerIdList();
        std::vector<int> cats = TableCat::instance().GetCatIds();
        // What stays in the list is what is missing: cats neither owned nor on the membership's
        // list.
        std::erase_if(cats, [&](int id) { return UserStorage::HasCat(id) || std::ranges::count(members, id) > 0; });
        std::vector<int> cushions = TableCatItem::instance().GetItemIds_Prop();
        std::erase_if(cushions, UserStorage::HasItem);
        if (!cats.empty() || !cushions.empty())
            throw Engine::Error("not won: cats [{}], cushions [{}]", fmt::join(cats, ", "), fmt::join(cushions, ", "));
        fmt::print("Every pack is open, and every cushion and every cat outside the membership is won.\n");
    }

    // Must stay above player, which is built from it and is destroyed before it.
    GameDriver game{Save(), {.driver = {.folder = saveFolder}, .trustedTime = true}};
    Player player{game};
    int stages = 0;
};

const Subcommand subcommand("campaign", "Plays the whole game from a fresh install", [](CLI::App& command) {
    command.add_option("--stages", stageLimit, "Stop after this many stages")->check(CLI::PositiveNumber);
    command.add_option("--save-dir", saveFolder, "Keep the saved game here, to go on with in the game")
        ->type_name("DIR");
    command.callback([] { Campaign().Play(); });
});

} // namespace
