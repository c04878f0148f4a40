/*
 * Finds the cats that the profile owes the player and opens one popup for each, in turn. The whole
 * list is drawn up before the first popup opens. Each popup then books its own cat, and its
 * closing starts the next award. Every award reports 1 or 0 new cats, and the sum goes to the
 * caller at the end.
 */
#include "economy/awards/PlayerGetChecker.h"

#include "economy/awards/PanelPlayerReward.h"
#include "engine/scene/Fields.h"
#include "platform/trace/Vendor.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCat.h"
#include "shell/framework/Chain.h"
#include "shell/manager/GameManager.h"

#include <algorithm>
#include <optional>

static const Engine::Registration<PlayerGetChecker> registration;

void PlayerGetChecker::OpenPanel_NewPlayer(OnEnd onEnd) {
    // Shared, because the callbacks add to it after this method has returned.
    const auto count = std::make_shared<int>(0);
    RunForEach<Due>(
        DueAwards(),
        [this, count](const Due& award, Action next) {
            Award(award.catID, award.cost, [count, next](int newCats) {
                *count += newCats;
                next();
            });
        },
        [count, onEnd] { Engine::Call(onEnd, *count); });
}

// The current cat's award comes first. Any other cat whose award is due has earned it in a chain that ended early,
// when the player left its clear popup or the game: it is its turn now, whichever cat this stage had.
std::vector<PlayerGetChecker::Due> PlayerGetChecker::DueAwards() {
    const TableCat& cats = TableCat::instance();
    // Gives at most one award for a cat. Its own price comes first: a cat 7 that is not owned,
    // with a price of 50 and a friendship of 60, yields {7, 50}. Otherwise its level may have
    // earned another cat, which costs nothing.
    const auto awardOf = [&](int catID) -> std::optional<Due> {
        const int price = cats.GetObtainValue(catID);
        const int earned = cats.GetRewardCatByCatLevel(catID, UserStorage::GetCatLevel(catID));
        if (!UserStorage::HasCat(catID) && UserStorage::GetFriendShip(catID) >= price)
            return Due{catID, price};
        if (earned > 0 && !UserStorage::HasCat(earned))
            return Due{earned, 0};
        return std::nullopt;
    };

    std::vector<Due> awards;
    const int current = UserStorage::CurPlayer;
    for (const int catID : cats.GetCatIdsFrom(current)) {
        // The current cat counts even if its appearance has not been recorded; the others need
        // that record.
        if (catID != current && !UserStorage::DidCatAppearance(catID))
            continue;
        const std::optional<Due> award = awardOf(catID);
        // Two cats can lead to the same award, for instance a cat that has reached its own price
        // and is also earned by another's level. The first one found stays, with its cost, so that
        // no cat is granted twice.
        if (award && std::ranges::find(awards, award->catID, &Due::catID) == awards.end())
            awards.push_back(*award);
    }
    return awards;
}

void PlayerGetChecker::Award(int catID, int cost, OnEnd onEnd) {
    OpenPanel_PlayerReward(catID, cost, std::move(onEnd));
    Vendor::TraceEvent(TraceEvent::unlock_cat_str,
                       {{"catid", std::to_string(catID)}, {"stageid", Vendor::CurStageKey()}});
}

void PlayerGetChecker::OpenPanel_PlayerReward(int playerID, int obtainValue, OnEnd onEnd) {
    // Runs when the popup closes, so the next award waits for the player.
    const auto onClose = [onEnd] { Engine::Call(onEnd, 1); };
    if (auto* panel = GameManager::instance->OpenPopup<PanelPlayerReward>(PopupType::playerReward, onClose)) {
        panel->Set(playerID, obtainValue);
        UserStorage::CatCountItemDue = true;
    } else {
        // Without a popup nothing is granted. The 0 still has to be reported, or the chain of
        // awards would stop here.
        Engine::Call(onEnd, 0);
    }
}

void PlayerGetChecker::PlayNextSchedule() {
    if (HasNoSchedule()) {
        Engine::Call(onEnd, rewardCount);
        return;
    }
    ++rewardCount;
    Engine::Call(popupScheduler[++curScheduleIndex], UserStorage::PopPlayerQueue());
}
