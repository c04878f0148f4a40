/*
 * Hands a member the day's gift and counts down to the next one. Open picks the cat on offer and
 * keeps its id in rewardPlayerID; a tap then runs a chain of cat, hints, coins and date, in which
 * each step starts when the one before it calls next. Meanwhile a routine started on activation
 * checks the stored date against the clock and picks the button's look. The two meet in
 * NextSubsRewardDate, which the chain's last step writes.
 */
#include "economy/membership/PanelSubscriptionReward.h"

#include "economy/awards/PanelPlayerReward.h"
#include "economy/cats/CatImageView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ShowOnly.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "play/reward/PanelHintStageReward.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/NtpDateTime.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/framework/Chain.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

namespace {

const Engine::Registration<PanelSubscriptionReward> registration;

constexpr float CHECK_SECONDS = 0.5f;

// The chain goes on only through next, so without a cat it is called at once, and otherwise it
// goes along with the popup request.
void GiveCat(std::optional<int> catID, const Action& next) {
    if (!catID)
        next();
    else if (auto* welcome = GameManager::instance->OpenPopupOrGoOn<PanelPlayerReward>(PopupType::playerReward, next))
        welcome->Set(*catID, 0);
}

} // namespace

void PanelSubscriptionReward::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("btnReward", btnReward);
    fields.Add("rewardBtnState", rewardBtnState);
    fields.Add("tambloRewardState", tambloRewardState);
    fields.Add("rewardCatImage", rewardCatImage);
    fields.Add("lblRemainTime", lblRemainTime);
}

void PanelSubscriptionReward::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
    btnReward->onClick = [this] { OnClick_Reward(); };
}

void PanelSubscriptionReward::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    SetTambloRewardState();
}

// Takes the first cat in list order that the player lacks: from 4, 7 and 9 with 4 owned, it offers
// 7. If none is left, or the list is empty, rewardPlayerID becomes empty and GiveCat passes
// straight on.
void PanelSubscriptionReward::SetTambloRewardState() {
    const std::vector<int>& cats = GameManager::instance->GetSubscriptionPlayerIdList();
    const auto unowned = std::ranges::find_if_not(cats, UserStorage::HasCat);
    rewardPlayerID = unowned != cats.end() ? std::optional(*unowned) : std::nullopt;
    Engine::ShowOnly(tambloRewardState, rewardPlayerID ? INDEX_ON : INDEX_OFF);
    if (rewardPlayerID)
        rewardCatImage->Set(*rewardPlayerID);
}

Engine::Routine PanelSubscriptionReward::CheckState() {
    for (;;) {
        // A date that does not parse falls back to the start of today, a moment already past
        // rather than one to wait for.
        const Engine::DateTime nextDay =
            Engine::DateTime::Parse(UserStorage::NextSubsRewardDate.Get()).value_or(TimeUtil::Now().Date());
        const std::optional<int> remain = TimeUtil::SecondsUntil(nextDay);
        if (remain)
            lblRemainTime->SetText(TimeUtil::ConvertTime(*remain));
        // Synchronization is tested first, so INDEX_DISCONNECT wins even while a countdown runs.
        // The value is a position in the list, so rewardBtnState must hold its looks in the order
        // of the enum.
        Engine::ShowOnly(rewardBtnState, !NtpDateTime::instance().DateSynchronized() ? INDEX_DISCONNECT
                                         : remain                                    ? INDEX_OFF
                                                                                     : INDEX_ON);
        co_await Engine::Seconds(CHECK_SECONDS);
    }
}

void PanelSubscriptionReward::OnClick_Reward() {
    RunChain({
        [this](Action next) { GiveCat(rewardPlayerID, next); },
        [](Action next) { PanelHintStageReward::Give(PuzzleRewardType::Hint, REWARD_COUNT_HINT, next); },
        [](Action next) { PanelHintStageReward::Give(PuzzleRewardType::Coin, REWARD_COUNT_COIN, next); },
        [this](Action) {
            // Only the date is kept, so a claim at 23:50 allows the next one ten minutes later.
            UserStorage::NextSubsRewardDate = TimeUtil::GetTomorrowBegin(TimeUtil::Now()).ToShortDateString();
            CloseSelf();
        },
    });
}
