#pragma once

#include "engine/scene/Component.h"

// Decides, from the stored profile alone, whether a new cat joins the collection.
class PlayerGetChecker final : public Engine::Component {
public:
    using OnEnd = std::function<void(int newCatCount)>;

    // Awards the current cat, once its friendship is enough, or else the one that its level has earned; then whatever
    // another cat has earned so but not yet been given. `onEnd` gets the number of new cats when the last popup has
    // closed, or 0 at once.
    void OpenPanel_NewPlayer(OnEnd onEnd);
    // The popup grants the cat, and takes `obtainValue` from its friendship.
    void OpenPanel_PlayerReward(int playerID, int obtainValue, OnEnd onEnd);

    // A queue of award steps, each of which gets the next cat of the profile's own queue. The rule above does not use
    // it.
    void PlayNextSchedule();
    bool HasNoSchedule() const { return curScheduleIndex + 1 >= std::ssize(popupScheduler); }

private:
    struct Due {
        int catID = 0;
        // Taken from its friendship.
        int cost = 0;
    };
    static std::vector<Due> DueAwards();
    void Award(int catID, int cost, OnEnd onEnd);

    std::vector<std::function<void(int catID)>> popupScheduler;
    int curScheduleIndex = -1;
    int rewardCount = 0;
    OnEnd onEnd;
};
