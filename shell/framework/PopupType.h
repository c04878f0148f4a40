/*
 * Numbers the popup types from zero without gaps, so that a type can serve as an index into
 * PopupControl's array and into the table behind NameOf.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Tarnex {

// Every popup of the game. In scene data, a popup's object is named after its type.
enum class PopupType {
    // Outside the index range; PopupOf and NameOf test for it before they cast.
    none = -1,
    shop,
    pause,
    hint,
    clear,
    attendance,
    playerReward,
    lockPlayerInfo,
    transition,
    StageAllClear,
    loading,
    stageMoveConfirm,
    language,
    credit,
    hintStageReward,
    exitGame,
    playerSelect,
    Review,
    RestoreDone,
    noAdsPurchaseConfirm,
    rewardStageEnter,
    levelUp,
    lockLevelInfo,
    warningDataSave,
    warningDataLoad,
    notice,
    selectRankAchieve,
    tutorialStageEnter,
    selectSaveLoad,
    loadingSave,
    loadingLoad,
    clearDailyPuzzle,
    pauseDailyPuzzle,
    solve,
    dailyPuzzleEnter,
    notification,
    themePurchase,
    levelUnlockConfirm,
    attendanceReward,
    retryConfirm,
    moveReward,
    subscription,
    subscriptionReward,
    bank,
    starReward,
    inventory,
    profile,
    itemReward,
    itemRewardConfirm,
    itemPurchase,
    itemGainCondition,
    clearBonusAct,
    option,
    catWalkConfirm,
    comeBackConfirm,
    noticeAllLevelClear,
    adLoading,
    // Has to stay last, because the count and the name table both end at this value.
    adLoadingFail,
};

// The last type is 56, so the count is 57.
inline constexpr int POPUP_TYPE_COUNT = static_cast<int>(PopupType::adLoadingFail) + 1;

std::string_view NameOf(PopupType type);

} // namespace Tarnex

using Tarnex::PopupType;
