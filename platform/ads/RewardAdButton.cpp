/*
 * Shows either the hint half or the coin half, in an enabled or a disabled look. The owner's
 * setting is kept in rewardSetType and the type now on offer in rewardType, which differ when the
 * setting is Random. SetState picks the look from availability and, while showRemain is set, from
 * the time left until targetTimeForReward. That target is worked out again by SetRemainTime and by
 * the title reward event, which arrives only after Init has subscribed.
 */
#include "platform/ads/RewardAdButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "foundation/math/MathUtil.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"

static const Engine::Registration<RewardAdButton> registration;

void RewardAdButton::Offer::Show(bool enabledLook, bool disabledLook) const {
    if (onButton)
        onButton->Show(enabledLook);
    if (offButton)
        offButton->SetActive(disabledLook);
}

void RewardAdButton::Offer::SetCount(int count) const {
    if (lblCount)
        lblCount->SetText(fmt::format("+{}", count));
}

void RewardAdButton::Init(PuzzleRewardType setType, OnClick onClick) {
    SetRewardType(setType);
    for (const Offer* offer : {&hint, &coin}) {
        if (!offer->onButton)
            continue;
        // Each half that exists keeps its own copy of onClick. With a fixed type, the draw after
        // the press just returns that type again.
        offer->onButton->onClick = [this, onClick] {
            Engine::Call(onClick, rewardType);
            rewardType = GetRewardType();
        };
    }
    SetButtonState(true);
    EventBus::Subscribe(this, &RewardAdButton::OnGameEvent_NoParam);
}

void RewardAdButton::SetRewardType(PuzzleRewardType setType) {
    rewardSetType = setType;
    rewardType = GetRewardType();
    SetState();
}

PuzzleRewardType RewardAdButton::GetRewardType() const {
    if (rewardSetType != PuzzleRewardType::Random)
        return rewardSetType;
    // The draw is 0 to 99, so 0 to 29 give a hint and 30 to 99 give coins.
    return MathUtil::GetRandom(0, 100) < HINT_RATE ? PuzzleRewardType::Hint : PuzzleRewardType::Coin;
}

void RewardAdButton::SetCountHint(int count) {
    hint.SetCount(count);
}

void RewardAdButton::SetCountCoin(int count) {
    coin.SetCount(count);
}

void RewardAdButton::SetRemainTime(int minutes) {
    maxRemainSec = minutes * 60;
    SetTargetTimeForReward();
}

// Fractions are cut off, so 59.9 seconds give 59 and 0.4 gives 0, which still counts as waiting.
// The cap keeps the conversion to int within range.
int RewardAdButton::GetRemainSec() const {
    const double seconds = Engine::TotalSeconds(targetTimeForReward - TimeUtil::Now());
    return seconds < 0 ? -1 : static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max()));
}

// Once the countdown is over, showRemain is cleared and later calls follow availability alone. The
// flag is set only when lblRemainTime exists, so the countdown branches use the label without
// checking it.
void RewardAdButton::SetState() {
    const bool available = IsAvailable();
    if (!showRemain) {
        SetButtonState(available);
    } else if (!available) {
        lblRemainTime->SetText("");
        HideAllButtons();
    } else if (const int remaining = GetRemainSec(); remaining >= 0) {
        SetButtonState(false);
        lblRemainTime->SetText(TimeUtil::ConvertTime(remaining));
    } else {
        SetButtonState(true);
        lblRemainTime->Hide();
        showRemain = false;
    }
}

void RewardAdButton::SetButtonState(bool on) {
    // Any type other than Hint selects the coin half.
    const bool offersHint = rewardType == PuzzleRewardType::Hint;
    (offersHint ? coin : hint).Show(false, false);
    (offersHint ? hint : coin).Show(on, !on);
}

void RewardAdButton::HideAllButtons() {
    hint.Show(false, false);
    coin.Show(false, false);
}

void RewardAdButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("onButtonHint", hint.onButton);
    fields.Add("offButtonHint", hint.offButton);
    fields.Add("lblHintCount", hint.lblCount);
    fields.Add("onButtonCoin", coin.onButton);
    fields.Add("offButtonCoin", coin.offButton);
    fields.Add("lblCoinCount", coin.lblCount);
    fields.Add("lblRemainTime", lblRemainTime);
}

void RewardAdButton::OnGameEvent_NoParam(GameEventType type) {
    if (type == GameEventType::ChangeRewardedTimeFromTitle)
        SetTargetTimeForReward();
}

void RewardAdButton::SetTargetTimeForReward() {
    if (!lblRemainTime)
        return;
    const std::optional<Engine::DateTime> rewarded = UserStorage::ReadMoment(UserStorage::RewardedTimeFromTitle);
    if (rewarded)
        Engine::Log::Info("--- SetTargetTimeForReward _rewardedTimeOld: " + UserStorage::RewardedTimeFromTitle.Get());
    // With 5 minutes set, a reward at 12:00:00 puts the target at 12:05:00, so 30 seconds remain
    // at 12:04:30. With no stored reward the target lies 300 seconds in the past, and the next
    // SetState ends the countdown at once.
    targetTimeForReward = rewarded ? rewarded->AddSeconds(maxRemainSec) : TimeUtil::Now().AddSeconds(-maxRemainSec);
    lblRemainTime->SetText("");
    lblRemainTime->Show();
    showRemain = true;
}
