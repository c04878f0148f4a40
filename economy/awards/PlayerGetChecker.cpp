#include "economy/awards/PlayerGetChecker.h"

#include "economy/awards/PanelPlayerReward.h"
#include "engine/scene/Fields.h"
#include "platform/trace/Vendor.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCat.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PlayerGetChecker> registration;

void PlayerGetChecker::OpenPanel_NewPlayer(OnEnd onEnd) {
    const int current = UserStorage::CurPlayer;
    if (current <= 0) {
        Engine::Call(onEnd, 0);
        return;
    }

    const TableCat& cats = TableCat::instance();
    const int price = cats.GetObtainValue(current);
    const int earned = cats.GetRewardCatByCatLevel(current, UserStorage::GetCatLevel(current));
    if (!UserStorage::HasCat(current) && UserStorage::GetFriendShip(current) >= price)
        Award(current, price, std::move(onEnd));
    else if (earned > 0 && !UserStorage::HasCat(earned))
        Award(earned, 0, std::move(onEnd));
    else
        Engine::Call(onEnd, 0);
}

void PlayerGetChecker::Award(int catID, int cost, OnEnd onEnd) {
    OpenPanel_PlayerReward(catID, cost, std::move(onEnd));
    Vendor::TraceEvent(TraceEvent::unlock_cat_str,
                       {{"catid", std::to_string(catID)}, {"stageid", Vendor::CurStageKey()}});
}

void PlayerGetChecker::OpenPanel_PlayerReward(int playerID, int obtainValue, OnEnd onEnd) {
    const auto onClose = [onEnd] { Engine::Call(onEnd, 1); };
    if (auto* panel = GameManager::instance->OpenPopup<PanelPlayerReward>(PopupType::playerReward, onClose))
        panel->Set(playerID, obtainValue);
    else
        Engine::Call(onEnd, 0);
}

void PlayerGetChecker::PlayNextSchedule() {
    if (HasNoSchedule()) {
        Engine::Call(onEnd, rewardCount);
        return;
    }
    ++rewardCount;
    Engine::Call(popupScheduler[++curScheduleIndex], UserStorage::PopPlayerQueue());
}
