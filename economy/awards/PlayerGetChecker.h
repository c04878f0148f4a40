#pragma once

#include "engine/scene/Component.h"

// Decides, from the stored profile alone, whether a new cat joins the collection.
class PlayerGetChecker final : public Engine::Component {
public:
    using OnEnd = std::function<void(int newCatCount)>;

    // Awards at most one cat: the current one, once its friendship is enough, or else the one that its level has
    // earned. `onEnd` gets 1 when the popup has closed, or 0 at once.
    void OpenPanel_NewPlayer(OnEnd onEnd);
    // The popup grants the cat, and takes `obtainValue` from its friendship.
    void OpenPanel_PlayerReward(int playerID, int obtainValue, OnEnd onEnd);

    // A queue of award steps, each of which gets the next cat of the profile's own queue. The rule above does not use
    // it.
    void PlayNextSchedule();
    bool HasNoSchedule() const { return curScheduleIndex + 1 >= std::ssize(popupScheduler); }

private:
    void Award(int catID, int cost, OnEnd onEnd);

    std::vector<std::function<void(int catID)>> popupScheduler;
    int curScheduleIndex = -1;
    int rewardCount = 0;
    OnEnd onEnd;
};
