#pragma once

#include "engine/core/DateTime.h"
#include "foundation/events/GameEventType.h"
#include "platform/ads/AdButtonBase.h"
#include "puzzle/database/PuzzleRewardType.h"

namespace Engine {
class Label;
class UiButton;
} // namespace Engine

// Offers a hint or coins for a video, one of the two at a time. Its owner plays the video and grants the reward.
// Its template is Ads/RewardButton; either half, and the countdown, may be left out.
class RewardAdButton final : public AdButtonBase {
public:
    using OnClick = std::function<void(PuzzleRewardType)>;

    // The percentage of random offers that are a hint.
    static constexpr int HINT_RATE = 30;

    // With Random, the offer is drawn anew after each press. onClick gets the type that was on offer.
    void Init(PuzzleRewardType rewardSetType, OnClick onClick);
    void Init(OnClick onClick) { Init(PuzzleRewardType::Random, std::move(onClick)); }
    void SetRewardType(PuzzleRewardType rewardSetType);
    // The owner's type, or a fresh draw.
    PuzzleRewardType GetRewardType() const;

    // Only what the button says: the owner decides what it grants.
    void SetCountHint(int count);
    void SetCountCoin(int count);

    // Keeps the button disabled, counting down, for that long after each of the title screen's rewards.
    void SetRemainTime(int minutes);
    // -1 once the countdown is over.
    int GetRemainSec() const;

    void SetState() override;
    void SetButtonState(bool on);
    void HideAllButtons();

    void DeclareFields(Engine::Fields& fields) override;

private:
    // The hint half or the coin half.
    struct Offer {
        Engine::Handle<Engine::UiButton> onButton;
        Engine::Handle<Engine::SceneObject> offButton;
        Engine::Handle<Engine::Label> lblCount;

        void Show(bool enabledLook, bool disabledLook) const;
        void SetCount(int count) const;
    };

    void OnGameEvent_NoParam(GameEventType type);
    void SetTargetTimeForReward();

    Offer hint;
    Offer coin;
    Engine::Handle<Engine::Label> lblRemainTime;

    bool showRemain = false;
    int maxRemainSec = 0;
    Engine::DateTime targetTimeForReward;
    PuzzleRewardType rewardSetType = PuzzleRewardType::Random;
    PuzzleRewardType rewardType = PuzzleRewardType::Hint;
};
