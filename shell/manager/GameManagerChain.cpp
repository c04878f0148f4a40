#include "economy/awards/PanelLevelup.h"
#include "economy/awards/PlayerGetChecker.h"
#include "economy/bank/PanelBank.h"
#include "economy/daily/DailyPuzzleController.h"
#include "economy/items/PanelItemReward.h"
#include "economy/packs/LevelPacks.h"
#include "economy/packs/PanelLevelUnlockConfirm.h"
#include "economy/walks/PanelComeBackConfirm.h"
#include "engine/core/Log.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/AdsPlayControl.h"
#include "platform/social/NotificationControl.h"
#include "platform/social/ReviewControl.h"
#include "platform/trace/Vendor.h"
#include "play/stage/GameControllerBase.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCat.h"
#include "puzzle/tables/TableCatItem.h"
#include "puzzle/tables/TableLevelPack.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

namespace {

// Of the first pack: the log-in reward is first offered when this stage is cleared.
constexpr int ATTENDANCE_STAGE = 5;
constexpr float SECONDS_BETWEEN_OFFERS = TimeUtil::DT_HOUR;

// Of these items, the first in reward order that the player lacks.
std::optional<int> NextItemToWin(std::vector<int> itemIds) {
    std::erase_if(itemIds, UserStorage::HasItem);
    if (itemIds.empty())
        return std::nullopt;
    return std::ranges::min(itemIds, {}, [](int id) { return TableCatItem::instance().GetData(id).RewardOrder; });
}

// The offer calls onEnd itself, since a won item is handed over in a second popup.
void GiveItem(int itemId, const Action& onEnd) {
    if (auto* offer = GameManager::instance->OpenPopup<PanelItemReward>(PopupType::itemReward))
        offer->Set(itemId, onEnd);
    else
        Engine::Call(onEnd);
}

// Only the time of day of the last offer is stored, and it is read on the trusted clock's day, so an offer made late
// yesterday counts as one to come later today. One that is missing or cannot be read counts as just made.
bool WasMembershipOfferedLately() {
    const Engine::DateTime now = TimeUtil::Now();
    const auto stored = Engine::DateTime::Parse(UserStorage::SubsPopupOpenDate.Get());
    const Engine::DateTime lastOffer = stored ? now.Date() + stored->TimeOfDay() : now;
    return TimeUtil::Diff(now, lastOffer) < SECONDS_BETWEEN_OFFERS;
}

} // namespace

void GameManager::HandleClearStage(Tarnex::GameClearResult /*gameResult*/, PopupType popupType) {
    UserStorage::IsFirstStageCleared = true;
    const auto newCatCount = std::make_shared<int>(0);
    RunChain({
        [this](Action next) { HandleAttendance(next); },
        [this](Action next) { gameController->HandleRewardStageClearAct(next); },
        [](Action next) { NotificationControl::instance().HandleNotification(next); },
        [this](Action next) { OpenPanel_Subscription(next); },
        [this](Action next) { HandleRunAwayCat(next); },
        // This one calls on when its opening act ends, and stays open under the popups that follow.
        [this](Action next) {
            gameController->OpenClearPopup([this, next] { AfterRewardVideo(PopupType::clear, next); });
        },
        [this](Action next) {
            gameController->SetResultUI();
            HandleCatLevelUp(next);
        },
        NewCatStep(newCatCount),
        [this, newCatCount](Action next) { HandleRewardByCatCount(*newCatCount, next); },
        [this](Action next) { HandleRewardByClearCount(next); },
        [this, newCatCount](Action next) { HandleReview(*newCatCount, next); },
        [this, popupType](Action) {
            HandleLevelUnlock([this, popupType](bool moveToLevelSelect) {
                if (moveToLevelSelect)
                    ClosePopupWithoutTween(popupType);
            });
        },
    });
    Vendor::OnStageClear();
}

void GameManager::HandleClearDailyPuzzle() {
    const auto newCatCount = std::make_shared<int>(0);
    RunChain({
        NewCatStep(newCatCount),
        [this, newCatCount](Action next) { HandleRewardByCatCount(*newCatCount, next); },
        [this](Action next) { dailyPuzzleController->HandleRewardStageClearAct(next); },
        [this](Action next) {
            dailyPuzzleController->OpenClearPopup(
                [this, next] { AfterRewardVideo(PopupType::clearDailyPuzzle, next); });
        },
        [this](Action) { dailyPuzzleController->SetResultUI(); },
    });
    Vendor::OnStageClear();
}

void GameManager::AfterRewardVideo(PopupType clearPopup, Action next) {
    afterRewardVideo = std::move(next);
    afterRewardVideoOver = clearPopup;
    GoOnAfterRewardVideo();
    if (afterRewardVideo && !rewardVideoWait.IsRunning())
        rewardVideoWait = StartRoutine(WaitForRewardVideo());
}

// A bonus video holds the chain from its request, through the video itself, until its gift or its failure notice has
// closed. The popups that follow stand over the clear popup; a player who has left it has left the stage that they were
// for, and what they would have brought comes with the next chain.
void GameManager::GoOnAfterRewardVideo() {
    constexpr PopupType COVERS[] = {PopupType::adLoading, PopupType::adLoadingFail, PopupType::hintStageReward};
    if (!afterRewardVideo)
        return;
    if (!GetOpeningPopup(afterRewardVideoOver)) {
        afterRewardVideo = nullptr;
        Engine::Log::Info("[Chain] the clear popup closed while its video ran; what was still to come waits for the "
                          "next clear or the title");
        return;
    }
    if (AdsManager::instance().IsRewardVideoRunning() ||
        std::ranges::any_of(COVERS, [this](PopupType type) { return GetOpeningPopup(type); }))
        return;
    Engine::Call(std::exchange(afterRewardVideo, nullptr));
}

// Each close goes on at once, through OnGameEvent; this is for a cover that goes some other way.
Engine::Routine GameManager::WaitForRewardVideo() {
    while (afterRewardVideo) {
        co_await Engine::NextFrame;
        GoOnAfterRewardVideo();
    }
}

void GameManager::HandleAttendance(Action onEnd) {
    if (UserStorage::Attendance && GlobalData::CurLevelID == Constants::LEVEL_ID_BEGIN &&
        GlobalData::CurPuzzleID == ATTENDANCE_STAGE)
        OpenPopupOrGoOn(PopupType::attendance, onEnd);
    else
        Engine::Call(onEnd);
}

void GameManager::OpenPanel_Subscription(Action onClose) {
    if (UserStorage::IsMembership || adsPlayControl->CanInterstitialPlay() || WasMembershipOfferedLately())
        Engine::Call(onClose);
    else
        OpenPopupOrGoOn(PopupType::subscription, onClose);
}

void GameManager::HandleRunAwayCat(Action onEnd) {
    if (!GlobalData::IsRunAwayPlayer)
        Engine::Call(onEnd);
    else if (auto* popup = OpenPopupOrGoOn<PanelComeBackConfirm>(PopupType::comeBackConfirm, onEnd))
        popup->Set(UserStorage::CurPlayer);
}

// The current cat first; then any other cat at home whose level-up was earned in a chain that ended early.
void GameManager::HandleCatLevelUp(Action onEnd) {
    const int current = UserStorage::CurPlayer;
    const std::vector<int> away = UserStorage::GetRunAwayCatsIDs();
    const auto isDue = [this](int catID) {
        return UserStorage::HasCat(catID) && UserStorage::GetCatLevel(catID) < CatMaxLevel() &&
               UserStorage::GetFriendShip(catID) >= TableCat::instance().GetLevelUpValue(catID);
    };

    std::vector<int> due;
    for (const int catID : TableCat::instance().GetCatIdsFrom(current)) {
        if ((catID == current || std::ranges::find(away, catID) == away.end()) && isDue(catID))
            due.push_back(catID);
    }
    RunForEach<int>(
        due,
        [this](const int& catID, Action next) {
            if (auto* popup = OpenPopupOrGoOn<PanelLevelup>(PopupType::levelUp, next))
                popup->Set(catID, TableCat::instance().GetLevelUpValue(catID));
        },
        std::move(onEnd));
}

void GameManager::OpenPanel_NewPlayer(std::function<void(int newCatCount)> onEnd) {
    Engine::Log::Info("[trel] - GameManager.OpenPanel_NewPlayer()");
    playerGetChecker->OpenPanel_NewPlayer(std::move(onEnd));
}

ChainStep GameManager::NewCatStep(std::shared_ptr<int> newCatCount) {
    return [this, newCatCount](Action next) {
        OpenPanel_NewPlayer([newCatCount, next](int count) {
            *newCatCount = count;
            next();
        });
    };
}

// A new cat's cushion is looked for once. A chain cut after the cat came leaves it to the next chain, even after a
// restart; an offer that was seen and closed waits for the next new cat.
void GameManager::HandleRewardByCatCount(int newCatCount, Action onEnd) {
    if (newCatCount <= 0 && !UserStorage::CatCountItemDue) {
        Engine::Call(onEnd);
        return;
    }
    HandleItemRewardByCondition(UserStorage::GetTotalMyCatCount(), Constants::ITEM_OBTAIN_TYPE_CAT_COUNT, [onEnd] {
        UserStorage::CatCountItemDue = false;
        Engine::Call(onEnd);
    });
}

void GameManager::HandleItemRewardByCondition(int curValue, std::string_view conditionType, Action onEnd,
                                              std::function<void(int itemId)> canHandle) {
    const TableCatItem& items = TableCatItem::instance();
    std::vector<int> earned = items.GetItemIds(conditionType);
    std::erase_if(earned, [&](int id) { return items.GetObtainValue(id) > curValue; });
    if (const std::optional<int> itemId = NextItemToWin(std::move(earned))) {
        GiveItem(*itemId, onEnd);
        Engine::Call(canHandle, *itemId);
    } else {
        Engine::Call(onEnd);
    }
}

int GameManager::GetClearCountForReward() const {
    const int rewardID = UserStorage::ClearBonusRewardID;
    return rewardID == Constants::CLEAR_BONUS_REWARD_SPIN ? Constants::CLEAR_COUNT_FOR_SPIN_REWARD
                                                          : TableCatItem::instance().GetObtainValue(rewardID);
}

void GameManager::HandleRewardByClearCount(Action onEnd) {
    const int price = GetClearCountForReward();
    if (UserStorage::GetClearCount() < price) {
        Engine::Call(onEnd);
        return;
    }
    OpenPopupOrGoOn(PopupType::clearBonusAct, [this, price, onEnd] {
        if (const int rewardID = UserStorage::ClearBonusRewardID; rewardID == Constants::CLEAR_BONUS_REWARD_SPIN)
            OpenPopupOrGoOn(PopupType::starReward, onEnd);
        else
            GiveItem(rewardID, onEnd);
        UserStorage::MinusClearCount(price);
        SetNextClearBonusReward();
    });
}

// Spins and cushions take turns until the cushions run out.
void GameManager::SetNextClearBonusReward() {
    std::optional<int> cushion;
    if (UserStorage::ClearBonusRewardID == Constants::CLEAR_BONUS_REWARD_SPIN)
        cushion = NextItemToWin(
            TableCatItem::instance().GetItemIds(Constants::ITEM_TYPE_BOX, Constants::ITEM_OBTAIN_TYPE_CLEAR_COUNT));
    UserStorage::ClearBonusRewardID = cushion.value_or(Constants::CLEAR_BONUS_REWARD_SPIN);
}

void GameManager::HandleBankRewardToReceive(Action onEnd) {
    if (!UserStorage::BankRewardToReceive)
        Engine::Call(onEnd);
    else if (auto* bank = OpenPopupOrGoOn<PanelBank>(PopupType::bank, onEnd))
        bank->SetCloseMode(PanelBank::CloseMode::noAct);
}

void GameManager::HandleReview(int rewardCount, Action onEnd) {
    reviewControl->HandleReview(rewardCount, std::move(onEnd));
}

void GameManager::HandleLevelUnlock(std::function<void(bool moveToLevelSelect)> onEnd) {
    const std::vector<TableLevelPack::Data> packs = TableLevelPack::instance().GetAllDatas();
    const auto earned = std::ranges::find_if(packs, [this](const TableLevelPack::Data& pack) {
        return pack.UnlockType == Constants::LEVEL_UNLOCK_TYPE_PAW && IsLevelLocked(pack.ID) &&
               pack.UnlockValue <= UserStorage::TotalStar;
    });
    if (earned == packs.end()) {
        Engine::Call(onEnd, false);
        return;
    }
    PanelLevelUnlockConfirm::Announce(earned->ID, [levelID = earned->ID, onEnd](bool moveToLevelSelect) {
        if (moveToLevelSelect)
            LevelPacks::GoTo(levelID);
        Engine::Call(onEnd, moveToLevelSelect);
    });
}
