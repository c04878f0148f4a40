#pragma once

#include "foundation/settings/Constants.h"
#include "puzzle/profile/PlayerGetType.h"
#include "puzzle/profile/ProfileRules.h"
#include "puzzle/profile/Stored.h"
#include "puzzle/profile/UserData.h"

namespace Engine {
class DateTime;
}

// The player's profile. Each Stored value is used like a variable (`UserStorage::Coin -= 3`) and is saved as it is
// written; use Get where a template or `auto` needs the plain value. The keys are a saved format: never change one.
class UserStorage {
    using Event = GameEventType;
    using Text = std::string;
    using Ids = std::vector<int>;

    static constexpr auto CHANGE_ONLY = WriteRule::ChangeOnly();
    static constexpr auto OnChange = WriteRule::OnChange;
    static constexpr auto OnWrite = WriteRule::OnWrite;

public:
    using UserData = ::UserData;
    using CatData = ::CatData;
    using CatStickerData = ::CatStickerData;

    static constexpr std::string_view TIME_FORMAT = "MM-dd-yyyy hh:mm:ss tt";
    static constexpr int AD_MAX_COUNT_FOR_COIN = 5;

    // The cat chosen for the next stage, or -1. Lasts only for the run.
    static inline int NextPlayer = -1;

    // Loads the cat collection, once the tables are there. The Stored values work before that; the cats and items
    // throw.
    static void Init();

    // Settings.
    static constexpr Stored<bool> Bgm{"User.Bgm", true, {}, ProfileRules::WriteBgm};
    static constexpr Stored<bool> SFX{"User.SFX", true, {}, ProfileRules::WriteSfx};
    static constexpr Stored<bool> Taptic{"Taptic", true};
    static constexpr Stored<Text> Language{"Language", ProfileRules::DeviceLanguage, {}, ProfileRules::WriteLanguage};
    static constexpr Stored<bool> Notification{Constants::KEY_NOTIFICATION, false};
    static constexpr Stored<int> BundleVersion{Constants::KEY_BUNDLE_VERSION, 0, CHANGE_ONLY};

    // The purse.
    static constexpr Stored<int> Coin{Constants::KEY_COIN, 0, CHANGE_ONLY, ProfileRules::WriteCoin};
    static constexpr Stored<int> Hint{Constants::KEY_HINT, 0, OnChange(Event::ChangeHintCount)};

    // Where the player is.
    static constexpr Stored<int> CurLevelID{Constants::KEY_CUR_LEVEL_ID, Constants::LEVEL_ID_BEGIN,
                                            OnWrite(Event::ChangeCurLevelID).WithValue()};
    static constexpr Stored<int> OpenLevel{Constants::KEY_OPEN_LEVEL, 0, CHANGE_ONLY, ProfileRules::WriteOpenLevel};
    static constexpr Stored<Ids> OldModes{"oldModes", {}, OnWrite(Event::ChangeOldModes)};
    static constexpr Stored<Ids> PurchasedStage{Constants::KEY_PURCHASED_STAGE};
    static constexpr Stored<bool> IsFirstStageCleared{"IsFirstStageCleared", false};
    static constexpr Stored<int> CurPlayer{Constants::KEY_CUR_PLAYER, -1, CHANGE_ONLY};
    static constexpr Stored<int> CurCushion{"CurCushion", 1};

    // Totals.
    static constexpr Stored<int> TotalPlayingGames{Constants::KEY_TOTAL_PLAYING_GAMES, 0,
                                                   OnChange(Event::PlayGames).WithValue()};
    static constexpr Stored<int> TotalStar{Constants::KEY_TOTAL_STAR, 0, OnChange(Event::GetStars).WithValue()};
    static constexpr Stored<int> TotalPerfect{Constants::KEY_TOTAL_PERFECT, 0, OnChange(Event::GetPerfect).WithValue(),
                                              ProfileRules::WriteTotalPerfect};
    static constexpr Stored<int> PushTimes{Constants::KEY_PUSH_TIMES, 0, OnChange(Event::PushBlock).WithValue()};
    static constexpr Stored<int> PlayDays{Constants::KEY_PLAY_DAYS, 1, OnChange(Event::ChangePlayDays).WithValue()};
    static constexpr Stored<int> HintUseTimes{Constants::KEY_HINT_USE_TIMES, 0, OnChange(Event::UseHint).WithValue()};
    static constexpr Stored<int> ClearNum{"ClearNum", 0};

    // Rewards on their way.
    static constexpr Stored<int> ClearBonusRewardID{Constants::KEY_CLEAR_BONUS_REWARD_ID,
                                                    Constants::CLEAR_BONUS_REWARD_SPIN};
    static constexpr Stored<int> StarForReward{Constants::KEY_STAR_FOR_REWARD, 0};
    static constexpr Stored<bool> ReceiveStep1CoinByStars{Constants::KEY_RECEIVE_STEP_1_COIN_BY_STARS, false};
    static constexpr Stored<int> ClearedNumAfterGettingCat{"ClearedNumAfterGettingCat", 0};
    // A new cat has come, and no chain has yet looked for the cushion that the number of cats earns.
    static constexpr Stored<bool> CatCountItemDue{"_CAT_COUNT_ITEM_DUE", false};
    static constexpr Stored<bool> NewCatExist{"_NEW_CAT_EXIST", false};
    static constexpr Stored<Ids> MyPlayers{Constants::KEY_MY_PLAYERS};
    static constexpr Stored<Ids> PlayerGetQueue{"User.PlayerGetQueue"};
    static constexpr Stored<int> PlayerRewardTotalCount{"playerRewardCount", 0};

    // The day, its log-in reward and its puzzles.
    static constexpr Stored<int> RunTimeYear{"User.RunTimeYear", ProfileRules::ThisYear};
    static constexpr Stored<int> RunTimeDay{"User.RunTimeDay", ProfileRules::DayOfYear};
    static constexpr Stored<bool> Attendance{"Attendance", false, {}, ProfileRules::WriteAttendance};
    static constexpr Stored<bool> AttendanceReward{"AttendanceReward", false};
    static constexpr Stored<bool> AttendanceAdReward{"AttendanceAdReward", false};
    static constexpr Stored<bool> FirstAttendance{"FirstAttendance", true};
    static constexpr Stored<bool> DailyPuzzleOpen{Constants::KEY_DAILY_PUZZLE_OPEN, false,
                                                  OnWrite(Event::ChangeDailyPuzzleOpenFlag).WithValue(),
                                                  ProfileRules::WriteDailyPuzzleOpen};
    static constexpr Stored<Text> NextDailyPuzzleOpenDate{Constants::KEY_NEXT_DAILY_PUZZLE_OPEN_DATE,
                                                          ProfileRules::Today};
    static constexpr Stored<int> CurDailyDay{Constants::KEY_CUR_DAILY_DAY, 0};
    static constexpr Stored<int> CurDailyIndex{Constants::KEY_CUR_DAILY_INDEX, 1};

    // The bank of perfect clears.
    static constexpr Stored<Text> BankCloseDate{Constants::KEY_BANK_CLOSE_DATE, ProfileRules::WeekFromNow,
                                                OnWrite(Event::ChangeBankCloseDate)};
    static constexpr Stored<int> PerfectNumInTime{Constants::KEY_PERFECT_NUM_IN_TIME, 0,
                                                  OnChange(Event::ChangePerfectNumInTime)};
    static constexpr Stored<bool> BankRewardToReceive{"BankRewardToReceive", false};
    static constexpr Stored<bool> BankNoFirst{Constants::KEY_BANK_NO_FIRST, false};

    // The membership.
    static constexpr Stored<bool> IsMembership{"membership", false, CHANGE_ONLY};
    static constexpr Stored<bool> FirstSubscription{"FirstSubscription", true};
    static constexpr Stored<Text> NextSubsRewardDate{Constants::KEY_NEXT_SUBS_REWARD_DATE, ProfileRules::Today};
    static constexpr Stored<Text> SubsPopupOpenDate{"SubsPopupOpenDate", ProfileRules::TimeOfDay};

    // Ads. The two moments are in TIME_FORMAT, and empty until there has been one.
    static constexpr Stored<bool> NoAds{"User.NoAds", false, OnChange(Event::ChangeNoAds)};
    static constexpr Stored<bool> AdCoinFirst{Constants::KEY_AD_COIN_FIRST, false};
    static constexpr Stored<int> AdCountForCoin{Constants::KEY_AD_COUNT_FOR_COIN, AD_MAX_COUNT_FOR_COIN};
    static constexpr Stored<Text> AdWatchTime{"AdWatchTime"};
    static constexpr Stored<Text> RewardedTimeFromTitle{
        "RTFromTitle", {}, OnChange(Event::ChangeRewardedTimeFromTitle)};

    // What the player has been shown or asked.
    static constexpr Stored<bool> HintTutorial{Constants::KEY_HINT_TUTORIAL, false};
    static constexpr Stored<bool> CoinTutorial{Constants::KEY_COIN_TUTORIAL, false};
    static constexpr Stored<bool> MenuUnlockTip{Constants::KEY_MENU_LEVEL_TIP, false};
    static constexpr Stored<bool> CoinUndoStepTip{Constants::KEY_COIN_UNDO_STEP_TIP, false};
    static constexpr Stored<bool> DecoGuideVisible{"_INVEN_DECO_GUIDE_VISIBLE", false};
    static constexpr Stored<bool> ShowNotificationPanel{Constants::KEY_SHOW_NOTIFICATION_PANEL, false};
    static constexpr Stored<bool> Review{Constants::KEY_REVIEW, false};
    static constexpr Stored<int> ReviewIndex{"ReviewIndex", 1};
    static constexpr Stored<bool> DidStoragePermissionRequest{"DidStoragePermissionRequest", false};

    // Debug switches.
    static constexpr Stored<bool> AllStageOpen{"AllStageOpen", false};
    static constexpr Stored<bool> AllCat{"AllCat", false};
    static constexpr Stored<bool> AllItem{"AllItem", false};
    static constexpr Stored<int> PlusDay{"PlusDay", 0};

    // Writes that announce nothing, for restoring a profile. SetOpenLevel also takes the level out of OldModes.
    static void SetTotalPlayingGames(int value) { TotalPlayingGames.SetSilently(value); }
    static void SetTotalStar(int value) { TotalStar.SetSilently(value); }
    static void SetTotalPerfect(int value) { TotalPerfect.SetSilently(value); }
    static void SetPushTimes(int value) { PushTimes.SetSilently(value); }
    static void SetPlayDays(int value) { PlayDays.SetSilently(value); }
    static void SetHintUseTimes(int value) { HintUseTimes.SetSilently(value); }
    static void SetOpenLevel(int value);

    // Recount TotalStar and TotalPerfect from the stage records.
    static void UpdateTotalMyStarNum();
    static void UpdateTotalMyPerfectCount();

    static void ResetBankCloseDate() { BankCloseDate = GetBankCloseDateResetValue(); }
    static Text GetBankCloseDateResetValue() { return ProfileRules::WeekFromNow(); }
    // The moment in AdWatchTime or RewardedTimeFromTitle, whose text is first brought to AM and PM. Nothing when it is
    // empty or does not parse.
    static std::optional<Engine::DateTime> ReadMoment(const Stored<Text>& moment);
    // -1 when no ad has been watched.
    static int PassedSecAfterWatchAD();
    static bool IsChinaLanguage() { return Language == "zh-cn"; }
    // Throws Error for a kind that has no counter.
    static int GetGameEventValue(Tarnex::PlayerGetType type);
    static int GetGameEventValue_PlayGames() { return TotalPlayingGames; }
    static int GetGameEventValue_Stars() { return TotalStar; }
    static int GetGameEventValue_OpenLevel() { return OpenLevel + 1; }
    static int GetGameEventValue_PushTimes() { return PushTimes; }
    static int GetGameEventValue_PlayDays() { return PlayDays; }
    static int GetGameEventValue_HintUseTimes() { return HintUseTimes; }
    static int GetGameEventValue_MyPlayerNum() { return GetMyPlayerCount(); }
    static int GetGameEventValue_Perfect() { return TotalPerfect; }
    static int GetGameEventValue_Coin() { return Coin; }
    // How many of the membership's cats the player has.
    static int GetGameEventValue_Subs();

    // The lists of ids. Adding one that is there, or removing one that is not, does nothing.
    static bool IsOldModes(int modeType);
    static void AddOldMode(int modeType);
    static void RemoveOldMode(int modeType);
    static bool HasStage(int stageType);
    static void AddStageType(int stageType);
    // These see MyPlayers, not the cat collection. Everyone has the player -1.
    static bool HasPlayer(int id);
    static void AddPlayer(int id, Tarnex::PlayerGetType getType);
    static void AddRewardPlayer(int id) { AddPlayer(id, Tarnex::PlayerGetType::playGames); }
    static void AddDefaultPlayer(int id) { AddPlayer(id, Tarnex::PlayerGetType::none); }
    static int GetMyPlayerCount() { return static_cast<int>(MyPlayers.Get().size()); }
    static bool HasPlayerQueue(int id);
    static void PushPlayerQueue(int id);
    // Throws Error when the queue is empty.
    static int PopPlayerQueue();
    static int GetPlayerQueueCount() { return static_cast<int>(PlayerGetQueue.Get().size()); }

    // Records under keys of the caller's own.
    static bool HasKey(std::string_view key);
    static Text GetString(std::string_view key);
    static void SetString(std::string_view key, Text value);
    static void DeleteKey(std::string_view key);
    static void Clear();

    // The cat collection. A cat without a record reads as a new one, and gets a record when it is changed.
    static bool DidCatAppearance(int catID);
    static bool HasCat(int catID);
    static Ids GetMyCatIDs();
    static Ids GetMyCatIDsExceptRunAway();
    static Ids GetRunAwayCatsIDs();
    static int GetTotalMyCatCount();
    static int GetFriendShip(int catID);
    static int GetCatLevel(int catID);
    static bool IsCatLevelMax(int catID);
    static int GetCatFeel(int catID);
    static bool IsRunAway(int catID);
    static int GetCatCushion(int catID);
    static Ids GetCatItems(int catID);
    static std::vector<CatStickerData> GetCatStickerDatas(int catID);
    static int GetCatIdShowedProfile();
    static Text GetCatFeelCheckStartDate();
    static bool HasItem(int itemID);
    static int GetClearCount();

    // These changes save the whole collection.
    static void SaveUserData();
    static void SetCatAppearance(int catID);
    static void AddMyCat(int catID);
    static void AddCatFriendShip(int catID, int addFriendShip);
    static void MinusCatFriendShip(int catID, int minusFriendShip);
    static void LevelUpCat(int catID);
    static void SetRunAway(int catID, bool runAway);
    static void AddItem(int itemID);
    static void AddClearCount();
    static void MinusClearCount(int minus);

    // These stay in memory until the next save.
    static void AddCatFeel(int catID, int value);
    static void MinusCatFeel(int catID, int value);
    static void SetCatCushion(int catID, int cushionID);
    static void SetCatItems(int catID, Ids catItems);
    static void SetStickers(int catID, std::vector<CatStickerData> stickers);
    static void SetCatIdShowedProfile(int catID);
    static void SetCatFeelCheckStartDate(Engine::DateTime time);
};
