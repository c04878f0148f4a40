#pragma once

#include <vector>

// The three things that the profile and the tables ask of the game above them. GameManager answers by deriving from
// this: whichever object of the kind was made last, and still lives, is the one asked.
class GameAuthority {
public:
    // Throws Error when there is none.
    static const GameAuthority& Current();

    virtual int CatMaxLevel() const = 0;
    virtual const std::vector<int>& GetSubscriptionPlayerIdList() const = 0;
    virtual bool IsLevelLocked(int levelID) const = 0;

    GameAuthority(const GameAuthority&) = delete;
    GameAuthority& operator=(const GameAuthority&) = delete;

protected:
    GameAuthority();
    ~GameAuthority();
};
