#pragma once

#include <string_view>

namespace Tarnex {

// What the game announces on the event bus. A comment gives the parameter that comes with the event.
enum class GameEventType {
    ChangeNoAds,
    ChangeHintCount,
    ChangeCoinCount,
    ChangeBlockTheme,      // std::string: the theme's name
    ChangeFixedBlockTheme, // std::string: the name of the fixed obstacles' theme
    ChangeCurLevelID,      // int: level id
    ChangePlayer,
    ChangeOldModes,
    ClearLevel,
    ClearLevelPreNotice, // int: the cat block's row
    ContinueClearLevelStep,
    ChangeScene, // SceneType
    CreatePuzzle,
    FinishPuttingCoinStep,
    ChangeRewardedTimeFromTitle,
    BlockMoveStart,
    BlockMoveEnd,
    BannerLoaded,
    ChangeDailyPuzzleOpenFlag,       // bool: the new flag
    RemainTimeToNextDailyPuzzleOpen, // float: seconds until the next daily puzzle opens
    GetPlayerByCoin,
    PurchaseTheme, // int: the level id of the bought theme
    NextDay,
    TryRetry,
    TryMoveReward,
    MoveReward, // int: the number of moves granted
    ShowHint,   // BoardSolution
    HideHint,
    ShowHintButtonGuide,
    HideHintButtonGuide,
    StartHintMode,
    ChangePerfectNumInTime,
    ChangeBankCloseDate,
    RequestPutCoin, // int: the coin tutorial's coin index
    PlayGames,      // int: the new total of games played
    GetStars,       // int: the new star total
    OnUnlockLevel,  // int: level id
    PushBlock,      // int: the new total of block moves
    ChangePlayDays, // int: the new number of play days
    UseHint,        // int: the new total of hints used
    GetMyPlayer,    // int: the new number of cats owned
    OverBestMoves,
    GetPerfect,    // int: the new total of perfect clears
    OpenPanel,     // PopupType
    ClosePanel,    // PopupType
    CloseEndPanel, // PopupType
    OpenShop,
    OpenPause,
    ClickProduct,      // std::map<std::string, std::string> with "name" and "price"
    ClickIngameButton, // std::string: the button, such as "UnDo" or "Hint"
    CLICK_AD,          // std::string: the button's tag
    AD_END,            // std::string: the button's tag
    ApplicationResume,
    Tutorial_Start,
    Tutorial_End,
    OnShowAD,
    OnClick_Cushion,       // int: cushion item id
    OnClick_Item,          // int: item id
    OnClick_Sticker,       // int: item id
    OnTouch_DeleteSticker, // int: item id
    OnTouch_DeleteItem,    // int: item id
    OnTouchStart_Sticker,  // int: item id
    OnTouchStart_Item,     // int: item id
    OnChangeProfile,       // int: cat id
    OnSaveProfileShot,     // int: cat id
    OnAddItem,             // int: item id
    OnAttachItemOnProfile,
    OnDetachItemOnProfile,
    OnAttachStickerOnProfile,
    OnDetachStickerOnProfile,
    OnChangeFriendShip, // int: cat id
    OnChangeClearCount,
    ReqCheatClear,
};

std::string_view NameOf(GameEventType type);

} // namespace Tarnex

using Tarnex::GameEventType;
