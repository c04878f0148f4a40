/*
 * Describes a profile as a list of changes that are kept for later. The chained methods append a
 * closure and return the same object; the profile and the tables stay untouched until Apply loads
 * them and runs the changes in the order in which they were added. A later change can therefore
 * build on an earlier one or overwrite it, as a second WithCoins does. Reach works on the loaded
 * tables at once, so it belongs inside a change.
 */
#include "tools/playtest/game/Save.h"

#include "engine/core/Resources.h"
#include "foundation/events/EventBus.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

namespace {

constexpr int FIRST_CAT = 1;

// The profile asks the game manager a few things and tells it of every change, and there is none yet.
class EarlyAuthority final : public GameAuthority {
public:
    EarlyAuthority() { EventBus::Subscribe(this, &EarlyAuthority::OnGameEvent); }
    // The object lives on the stack of Apply, and the bus must not go on calling it after that.
    ~EarlyAuthority() { EventBus::Unsubscribe(this, &EarlyAuthority::OnGameEvent); }

private:
    void OnGameEvent(GameEventType) {}

    int CatMaxLevel() const override { return GameSettings().catMaxLevel; }
    const std::vector<int>& GetSubscriptionPlayerIdList() const override { return noCats; }
    bool IsLevelLocked(int levelID) const override { return TableStage::instance().IsLocked(levelID, 1); }

    std::vector<int> noCats;
};

// Unlocks the pack's first stage even when there is nothing to clear. The end is exclusive and
// capped at the pack's last stage: in a pack that starts at 1, an end of 12 clears 1 to 11, and
// the largest int clears the whole pack. The moves recorded are the stored minimum, whatever the
// stars.
void ClearStagesBefore(int levelID, int endPuzzleID, int stars) {
    TableStage& stages = TableStage::instance();
    const TablePuzzle& puzzles = TablePuzzle::instance();
    const int pack = TableLevelPack::instance().GetLevelPack(levelID);
    stages.Unlock(levelID, puzzles.GetStartPuzzleID(pack));
    for (int id = puzzles.GetStartPuzzleID(pack); id < endPuzzleID && id <= puzzles.GetEndPuzzleID(pack); ++id) {
        stages.SetPlayed(levelID, id);
        stages.SetStageClear(levelID, id, stars, puzzles.GetMinMove(pack, id), Tarnex::GameClearResult::wonderful);
    }
}

// Goes by the star total as it stands, so it has to run after the stages are cleared.
void OpenEarnedPacks() {
    for (const TableLevelPack::Data& pack : TableLevelPack::instance().GetAllDatas()) {
        if (pack.UnlockType == Constants::LEVEL_UNLOCK_TYPE_PAW && pack.UnlockValue <= UserStorage::TotalStar)
            TableStage::instance().Unlock(pack.ID, TablePuzzle::instance().GetStartPuzzleID(pack.DbPack));
    }
}

} // namespace

Save& Save::AtStage(int levelID, int puzzleID, int stars) {
    return With([=] { Reach(levelID, puzzleID, stars); });
}

void Save::Reach(int levelID, int puzzleID, int stars) {
    const std::vector<int> home = TableLevelPack::instance().GetNomalLevelIDs();
    // A travel pack is reached from anywhere; the first home pack stands for the way there.
    const auto reached = std::ranges::find(home, levelID);
    // Stops before the wanted pack, or after the first one when the pack is not a home pack. With
    // home packs 1, 2 and 3, level 3 clears 1 and 2, level 1 clears none here, and level 101
    // clears 1. The home list must not be empty.
    for (auto earlier = home.begin(); earlier != (reached != home.end() ? reached : home.begin() + 1); ++earlier)
        ClearStagesBefore(*earlier, std::numeric_limits<int>::max(), stars);
    ClearStagesBefore(levelID, puzzleID, stars);
    OpenEarnedPacks();
    UserStorage::CurLevelID = levelID;

    // The tutorial flags follow from the records of the first pack, so they also fit when the
    // player stands in another one. Reach(1, 3) clears stages 1 and 2, which sets HintTutorial and
    // leaves CoinTutorial unset.
    const auto hasCleared = [](int stage) {
        return TableStage::instance().IsCleared(Constants::LEVEL_ID_BEGIN, stage);
    };
    UserStorage::IsFirstStageCleared = hasCleared(1);
    UserStorage::HintTutorial = hasCleared(2);
    UserStorage::CoinTutorial = hasCleared(3);
    if (hasCleared(1)) {
        UserStorage::AddMyCat(FIRST_CAT);
        UserStorage::CurPlayer = FIRST_CAT;
    }
}

Save& Save::WithCoins(int coins) {
    return With([=] { UserStorage::Coin = coins; });
}

Save& Save::WithHints(int hints) {
    return With([=] { UserStorage::Hint = hints; });
}

Save& Save::WithCats(std::vector<int> catIDs) {
    // The closure holds its own copy of the list, since it runs long after this call has returned.
    return With([=] { std::ranges::for_each(catIDs, UserStorage::AddMyCat); });
}

Save& Save::WithFriendship(int catID, int points) {
    return With([=] {
        UserStorage::SetCatAppearance(catID);
        UserStorage::AddCatFriendShip(catID, points);
    });
}

Save& Save::Wearing(int catID, int cushionID, std::vector<int> itemIDs) {
    return With([=] {
        UserStorage::SetCatCushion(catID, cushionID);
        UserStorage::SetCatItems(catID, itemIDs);
        UserStorage::SaveUserData();
    });
}

Save& Save::WithItems(std::vector<int> itemIDs) {
    return With([=] { std::ranges::for_each(itemIDs, UserStorage::AddItem); });
}

Save& Save::InLanguage(std::string code) {
    return With([=] { UserStorage::Language = code; });
}

Save& Save::WithCheats() {
    return With([] { Engine::Resources::Provide("Settings/GameSettings.xml", R"(<GameSettings cheat="true"/>)"); });
}

Save& Save::With(Action change) {
    changes.push_back(std::move(change));
    return *this;
}

void Save::Apply() const {
    // A fresh install returns before anything is loaded or written.
    if (changes.empty())
        return;
    // Has to exist before the tables and the profile are loaded, and to outlive the last change,
    // since both may call on it.
    EarlyAuthority authority;
    GameManager::InitTable(false);
    UserStorage::Init();
    for (const Action& change : changes)
        change();
}
