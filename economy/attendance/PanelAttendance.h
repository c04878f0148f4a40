#pragma once

#include "foundation/events/EventBus.h"
#include "puzzle/database/PuzzleRewardType.h"
#include "shell/framework/PopupBase.h"

class RewardAdButton;

namespace Engine {
class Label;
}

// The daily log-in reward: a cycle of days, each with a gift and a further one for a video. Either may be taken first,
// and each claim closes the popup. Until a first claim, a welcome offer stands in for the first day.
class PanelAttendance final : public PopupBase {
public:
    // One cell of the calendar, and what it pays.
    class Day final : public Engine::Component {
    public:
        enum class State { normal, received, current };

        PuzzleRewardType rewardType = PuzzleRewardType::Coin;
        int rewardCount = 0;
        int adRewardCount = 0;

        void SetState(State state);

    private:
        void DeclareFields(Engine::Fields& fields) override;

        Engine::Handle<Engine::SceneObject> received;
        Engine::Handle<Engine::SceneObject> current;
    };

    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;
    // Only once the day's gift has been taken.
    bool CanClose() const override;

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnGameEvent(GameEventType type, const EventParam& param);

    void SetFirstAttendance();
    void SetFirstClaimed();

    Day& Today() const { return *dayInfos.at(curDayIndex); }
    void ShowToday();
    void SetDays();
    void SetGetButton();
    void SetAdButton();

    void OnClick_Get();
    void OnClick_AD();
    void OnVideoWatched();
    // Credits the reward and shows it; `onEnd` runs when that popup closes. False when it cannot open, and nothing is
    // credited. The caller records the claim at once, so that quitting over the gift box cannot win it twice.
    bool HandleReward(PuzzleRewardType rewardType, int rewardCount, Action onEnd);

    std::vector<Engine::Handle<Day>> dayInfos;
    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::UiButton> btnGetOn;
    Engine::Handle<Engine::SceneObject> btnGetOff;
    Engine::Handle<RewardAdButton> btnReward;
    Engine::Handle<Engine::SceneObject> btnRewardReceived;
    Engine::Handle<Engine::Label> lblAdRewardCount;
    // What the video pays, in the order of PuzzleRewardType.
    std::vector<Engine::Handle<Engine::SceneObject>> adRewardIcons;
    int curDayIndex = 0;
    bool firstDayRewardEnabled = false;
};
