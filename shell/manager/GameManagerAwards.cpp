/*
 * Makes the random choices around a stage and its rewards: which cat plays, whether a wanderer
 * returns or another cat leaves, and how much a video pays. SetRunAway marks the cats that
 * SetCurPlayer may later bring back, and both do so only on a stage that is played for the first
 * time. Choices that must outlast a call go to UserStorage and GlobalData, and the count of passed
 * clear rewards is kept in a stored value of its own.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/math/MathUtil.h"
#include "foundation/math/RandomUtil.h"
#include "puzzle/profile/EncryptedPrefs.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

namespace {

// The weights of the amounts that a video pays, from the least upwards.
constexpr int LEAST_HINTS = 1;
constexpr int HINT_WEIGHTS[] = {60, 30, 10};
constexpr int LEAST_COINS = 15;
// The weights add up to 100, so each reads as a percentage. Eleven entries from 15 upwards reach
// 25, the amount that the first coin video pays outright.
constexpr int COIN_WEIGHTS[] = {3, 5, 9, 14, 19, 19, 14, 8, 4, 3, 2};
constexpr int FIRST_VIDEO_COINS = 25;

constexpr Stored<int> CLEAR_REWARD_PASSES{"_PANEL_CLEAR_REWARDS_PASSED", 0};

// A percent of 30 gives the weights 30 and 70, and index 0 is the hit. Values outside 0 to 100
// would make one weight negative.
bool Happens(int percent) {
    const float weights[] = {static_cast<float>(percent), static_cast<float>(100 - percent)};
    return RandomUtil::Choose(weights) == 0;
}

bool IsStageNew() {
    return TableStage::instance().IsFirstPlay(GlobalData::CurLevelID, GlobalData::CurPuzzleID);
}

} // namespace

bool GameManager::IsFirstStageInFirstLevel() const {
    return GlobalData::CurLevelID == Constants::LEVEL_ID_BEGIN && GlobalData::CurPuzzleID == 1;
}

void GameManager::SetCurPlayer() {
    const std::vector<int> packCats = TableLevelPack::instance().GetCatIDs(GlobalData::CurLevelID);
    if (IsFirstStageInFirstLevel()) {
        UserStorage::CurPlayer = packCats.at(0);
        GlobalData::IsRunAwayPlayer = false;
        return;
    }
    const std::vector<int> awayCats = UserStorage::GetRunAwayCatsIDs();
    // The chance is drawn last, only when the stage is new and some cat is away, so Pick never
    // gets an empty list of wanderers.
    const bool comesBack = IsStageNew() && !awayCats.empty() && Happens(gameSettings.comebackRate);
    const int drawn = Engine::Random::Pick(comesBack ? awayCats : packCats);
    // A NextPlayer below zero means that no cat was chosen, and the draw stands.
    UserStorage::CurPlayer = UserStorage::NextPlayer >= 0 ? UserStorage::NextPlayer : drawn;
    // A cat that the player chose takes the board instead of the wanderer, which stays away.
    GlobalData::IsRunAwayPlayer = comesBack && std::ranges::count(awayCats, UserStorage::CurPlayer) > 0;
}

void GameManager::SetRunAway() {
    const std::vector<int> homeCats = UserStorage::GetMyCatIDsExceptRunAway();
    // At least two cats must be at home, so one always remains. The limit is strict: with
    // runAwayMaxCount at 2 and two cats away, no third one leaves.
    const bool mayLeave = IsStageNew() && std::ssize(UserStorage::GetRunAwayCatsIDs()) < gameSettings.runAwayMaxCount &&
                          homeCats.size() > 1 && UserStorage::ClearedNumAfterGettingCat > 1;
    if (!mayLeave || !Happens(gameSettings.runAwayRate))
        return;
    const int catID = Engine::Random::Pick(homeCats);
    UserStorage::SetRunAway(catID, true);
    Engine::Log::Info(fmt::format("**********RunAway : {}*************", catID));
}

int GameManager::GetRewardNumRandomly(PuzzleRewardType rewardType) {
    if (rewardType == PuzzleRewardType::Hint)
        return GetRewardHintNum();
    // Asking uses up the first-time amount: the first call for coins returns 25, later ones draw
    // from the weights. Call it once for each payment.
    if (rewardType == PuzzleRewardType::Coin && !UserStorage::AdCoinFirst) {
        UserStorage::AdCoinFirst = true;
        return FIRST_VIDEO_COINS;
    }
    return Tarnex::MathUtil::GetRandom(COIN_WEIGHTS, LEAST_COINS);
}

int GameManager::GetRewardHintNum() {
    return Tarnex::MathUtil::GetRandom(HINT_WEIGHTS, LEAST_HINTS);
}

int GameManager::GetClearRewardPassCount() const {
    return CLEAR_REWARD_PASSES;
}

int GameManager::IncrClearRewardPassCount() {
    // The constant itself cannot change, so the new count is written to the store behind it.
    CLEAR_REWARD_PASSES += 1;
    return CLEAR_REWARD_PASSES;
}

void GameManager::ClearClearRewardPassCount() {
    CLEAR_REWARD_PASSES = 0;
}
