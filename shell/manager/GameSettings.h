#pragma once

#include "engine/scene/Asset.h"

// The game's tuning, from "Settings/GameSettings". The rest of the game reads it through the game manager.
class GameSettings : public Engine::Asset {
public:
    // Shows the cheat controls of the options and pause popups.
    bool cheat = false;

    // How many packs each tab of the level-select screen lists.
    int puzzleCountHome = 20;
    int puzzleCountTravel = 2;

    int catMaxLevel = 10;

    // The weights of the two gifts that a returning cat may bring.
    int rewardRateCoin = 50;
    int rewardRateHint = 50;

    // The most cats away at once, and the chances in percent that one leaves and that one comes back.
    int runAwayMaxCount = 5;
    int runAwayRate = 35;
    int comebackRate = 40;

    int titleAdRewardCountHint = 2;
    int titleAdRewardCountCoin = 25;

    void DeclareFields(Engine::Fields& fields) override;
};
