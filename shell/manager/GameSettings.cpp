/*
 * Lists every tuning value under a key equal to its member's name; a key that no longer matches
 * the settings asset would cut that member off from its stored value.
 */
#include "shell/manager/GameSettings.h"

#include "engine/scene/Fields.h"

void GameSettings::DeclareFields(Engine::Fields& fields) {
    fields.Add("cheat", cheat);
    fields.Add("puzzleCountHome", puzzleCountHome);
    fields.Add("puzzleCountTravel", puzzleCountTravel);
    fields.Add("catMaxLevel", catMaxLevel);
    fields.Add("rewardRateCoin", rewardRateCoin);
    fields.Add("rewardRateHint", rewardRateHint);
    fields.Add("runAwayMaxCount", runAwayMaxCount);
    fields.Add("runAwayRate", runAwayRate);
    fields.Add("comebackRate", comebackRate);
    fields.Add("titleAdRewardCountHint", titleAdRewardCountHint);
    fields.Add("titleAdRewardCountCoin", titleAdRewardCountCoin);
}
