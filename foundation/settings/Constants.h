/*
 * Gathers the fixed texts and numbers of the game, and declares functions for the values that are
 * known only at run time. The constants are usable at compile time and need no setup, while the
 * functions ask the build's settings or the application when called. Including this header also
 * brings in the achievement ids, which live in the same namespace. The alias on the last line lets
 * code outside Tarnex write Constants::KEY_COIN. The cushion format pads an item id with zeros to
 * three digits, so the basic cushion, 26, becomes box_026_base.
 */
#pragma once

#include "foundation/settings/AchievementIds.h"

#include <map>
#include <string>
#include <string_view>

// The names and numbers that the whole game shares.
namespace Tarnex::Constants {

// Preference keys. Players' saves are stored under these, so they never change.
inline constexpr std::string_view KEY_USERDATA = "UserData";
// Each key in this list has a text of its own. Two constants with the same text would share one
// stored value, so check a new key against the whole list. The short forms are the stored names
// themselves, and spelling one out would lose the value saved under it.
inline constexpr std::string_view KEY_NOTIFICATION = "noti";
inline constexpr std::string_view KEY_SHOW_NOTIFICATION_PANEL = "snotip";
inline constexpr std::string_view KEY_DAILY_PUZZLE_OPEN = "dpo";
inline constexpr std::string_view KEY_NEXT_DAILY_PUZZLE_OPEN_DATE = "ndpod";
inline constexpr std::string_view KEY_CUR_DAILY_DAY = "cdd";
inline constexpr std::string_view KEY_CUR_DAILY_INDEX = "cdi";
inline constexpr std::string_view KEY_NEXT_SUBS_REWARD_DATE = "nsrd";
inline constexpr std::string_view KEY_CUR_STAGE_THEME = "cst";
inline constexpr std::string_view KEY_BUNDLE_VERSION = "BundleVer";
inline constexpr std::string_view KEY_HINT_TUTORIAL = "HintTuto";
inline constexpr std::string_view KEY_COIN_TUTORIAL = "CoinTuto";
// The "User." is part of the stored text, and not every count has it: hints are under "User.Hint"
// but coins under plain "coin". A key therefore can't be derived from its constant's name.
inline constexpr std::string_view KEY_HINT = "User.Hint";
inline constexpr std::string_view KEY_CUR_LEVEL_ID = "User.CurLevel";
inline constexpr std::string_view KEY_OPEN_LEVEL = "User.OpenLevel";
inline constexpr std::string_view KEY_CUR_PLAYER = "User.CurPlayer";
inline constexpr std::string_view KEY_MY_PLAYERS = "User.MyPlayers";
inline constexpr std::string_view KEY_PURCHASED_STAGE = "purs";
inline constexpr std::string_view KEY_TOTAL_PLAYING_GAMES = "User.TotalPlayingGames";
inline constexpr std::string_view KEY_TOTAL_STAR = "User.TotalStar";
inline constexpr std::string_view KEY_STAR_FOR_REWARD = "starfr";
inline constexpr std::string_view KEY_CLEAR_BONUS_REWARD_ID = "cbrid";
inline constexpr std::string_view KEY_RECEIVE_STEP_1_COIN_BY_STARS = "rs1cbs";
inline constexpr std::string_view KEY_PUSH_TIMES = "User.PushTimes";
inline constexpr std::string_view KEY_PLAY_DAYS = "User.PlayDays";
inline constexpr std::string_view KEY_HINT_USE_TIMES = "User.HintUseTimes";
inline constexpr std::string_view KEY_REVIEW = "Review";
inline constexpr std::string_view KEY_STAGE_DATAS = "StageDatas";
inline constexpr std::string_view KEY_TOTAL_PERFECT = "tp";
inline constexpr std::string_view KEY_COIN = "coin";
inline constexpr std::string_view KEY_AD_COIN_FIRST = "adCoinF";
inline constexpr std::string_view KEY_AD_COUNT_FOR_COIN = "adCountCoin";
// This text is also the beginning of the next two keys, "attenR" and "attenAR", so a search by
// prefix would find all three.
inline constexpr std::string_view KEY_ATTENDANCE = "atten";
inline constexpr std::string_view KEY_ATTENDANCE_REWARD = "attenR";
inline constexpr std::string_view KEY_ATTENDANCE_AD_REWARD = "attenAR";
inline constexpr std::string_view KEY_BANK_NO_FIRST = "bnf";
inline constexpr std::string_view KEY_BANK_CLOSE_DATE = "bcd";
inline constexpr std::string_view KEY_PERFECT_NUM_IN_TIME = "pnit";
inline constexpr std::string_view KEY_MENU_LEVEL_TIP = "menuLevelTip";
inline constexpr std::string_view KEY_COIN_UNDO_STEP_TIP = "coinUndoStepTip";

// Level packs: their ids, their types and how they open.
inline constexpr int LEVEL_ID_BEGIN = 1;
// Leaves the ids from 1 to 499999 below it.
inline constexpr int LEVEL_ID_DAILY = 500000;
// The types are plain text, and comparing them is case-sensitive: "normal" matches, "Normal" does
// not.
inline constexpr std::string_view LEVEL_TYPE_NORMAL = "normal";
inline constexpr std::string_view LEVEL_TYPE_HARD = "hard";
inline constexpr std::string_view LEVEL_TYPE_TRAVEL = "travel";
inline constexpr std::string_view LEVEL_TYPE_DAILY = "daily";
inline constexpr std::string_view LEVEL_UNLOCK_TYPE_NONE = "none";
inline constexpr std::string_view LEVEL_UNLOCK_TYPE_PAW = "paw";
// The same text as KEY_COIN, but with another role: this one names a way to unlock, that one a
// stored preference. Changing one must not change the other.
inline constexpr std::string_view LEVEL_UNLOCK_TYPE_COIN = "coin";

// Decoration items: their types (a box is a cushion) and how they are won.
inline constexpr std::string_view ITEM_TYPE_BOX = "Box";
inline constexpr std::string_view ITEM_TYPE_BODY = "Body";
inline constexpr std::string_view ITEM_TYPE_FACE = "Face";
inline constexpr std::string_view ITEM_TYPE_GLASS = "Glass";
inline constexpr std::string_view ITEM_TYPE_STICKER = "Sticker";
inline constexpr std::string_view ITEM_OBTAIN_TYPE_CAT_COUNT = "CatCount";
inline constexpr std::string_view ITEM_OBTAIN_TYPE_CLEAR_COUNT = "ClearCount";
// Has a capital, unlike LEVEL_UNLOCK_TYPE_COIN, so the two are not interchangeable.
inline constexpr std::string_view ITEM_OBTAIN_TYPE_COIN = "Coin";
// For fmt::format, with the cushion's item id.
inline constexpr std::string_view SPRITE_NAME_FORMAT_CUSHION = "box_{0:03}_base";
// Every player owns it, and a cat without a cushion shows it.
inline constexpr int BASIC_CUSHION_ID_0 = 26;

// Rewards.
inline constexpr int DAILY_PUZZLE_STEP_COUNT = 3;
// In place of an item id: the clear bonus is a spin of the prize wheel.
inline constexpr int CLEAR_BONUS_REWARD_SPIN = -500;
inline constexpr int CLEAR_BONUS_ADD_VALUE = 1;
// Equal to PERFECT_COUNT_FOR_REWARD below, but a separate setting: changing one leaves the other
// at 10.
inline constexpr int CLEAR_COUNT_FOR_SPIN_REWARD = 10;
inline constexpr int PERFECT_COUNT_FOR_REWARD = 10;
inline constexpr int REWARD_HINT_COUNT_SHOP = 1;
// Fifteen coins beside one hint is the same ratio that the packs below keep.
inline constexpr int REWARD_COIN_COUNT_SHOP = 15;
inline constexpr int REWARD_COUNT_ATTENDANCE = 5;

// The pacing of full-screen ads.
inline constexpr int INTERSTITIAL_UNLOCK_SEC = 120;
// In seconds, like the value above, and a quarter of it.
inline constexpr int INTERSTITIAL_LOCK_SEC = 30;

// The shop's products: no ads, hint packs, coin packs, and the membership by week, month and year.
inline constexpr std::string_view PID_NO_ADS = "pidNoAds";
// CASH in a name marks a hint pack. Each of the six ids has its amount in the constant of the same
// name with _AMT added; only the names link the two, so a new pack needs both.
inline constexpr std::string_view PID_CASH_001 = "pidCash001";
inline constexpr std::string_view PID_CASH_002 = "pidCash002";
inline constexpr std::string_view PID_CASH_003 = "pidCash003";
inline constexpr std::string_view PID_CASH_004 = "pidCash004";
inline constexpr std::string_view PID_CASH_005 = "pidCash005";
inline constexpr std::string_view PID_CASH_006 = "pidCash006";
// The coin packs are numbered like the hint packs, and their amounts are found the same way.
inline constexpr std::string_view PID_COIN_001 = "pidCoin001";
inline constexpr std::string_view PID_COIN_002 = "pidCoin002";
inline constexpr std::string_view PID_COIN_003 = "pidCoin003";
inline constexpr std::string_view PID_COIN_004 = "pidCoin004";
inline constexpr std::string_view PID_COIN_005 = "pidCoin005";
inline constexpr std::string_view PID_COIN_006 = "pidCoin006";
// W, M and Y stand for week, month and year. These have no _AMT constant.
inline constexpr std::string_view PID_SUBS_W_1 = "pidSubsW1";
inline constexpr std::string_view PID_SUBS_M_1 = "pidSubsM1";
inline constexpr std::string_view PID_SUBS_Y_1 = "pidSubsY1";

// The hints and the coins in each pack.
inline constexpr int PID_CASH_001_AMT = 20;
// Amounts grow faster than the pack numbers: the second pack holds 44, more than twice the first
// one's 20.
inline constexpr int PID_CASH_002_AMT = 44;
inline constexpr int PID_CASH_003_AMT = 110;
inline constexpr int PID_CASH_004_AMT = 240;
inline constexpr int PID_CASH_005_AMT = 500;
inline constexpr int PID_CASH_006_AMT = 1300;
// Each coin pack holds 15 times the hints of the pack with the same number: 20 * 15 = 300, 44 * 15
// = 660, and so on to 1300 * 15 = 19500. Changing one amount alone breaks that ratio.
inline constexpr int PID_COIN_001_AMT = 300;
inline constexpr int PID_COIN_002_AMT = 660;
inline constexpr int PID_COIN_003_AMT = 1650;
inline constexpr int PID_COIN_004_AMT = 3600;
inline constexpr int PID_COIN_005_AMT = 7500;
inline constexpr int PID_COIN_006_AMT = 19500;

// Fixed here for all builds, while the id of the star leaderboard comes from the build's settings
// through LEADERBOARD_TOTAL_STAR().
inline constexpr std::string_view LEADERBOARD_TOTAL_PERFECT = "total_perfect";

// These come from the build's settings.
std::map<std::string, std::string> ANALYTIC_OPTIONS();
// The functions that return a reference give the settings' own string, so the text is not copied.
// ANALYTIC_OPTIONS returns a map by value instead.
const std::string& ENC_SALT();
const std::string& GOOD_URL_ANDROID();
const std::string& GOOD_URL_IOS();
const std::string& GOOD_URL_IOS_CHINA();
const std::string& REVIEW_URL_IOS();
// AOS is Android: this returns the setting reviewUrlAndroid.
const std::string& REVIEW_URL_AOS();
const std::string& LEADERBOARD_TOTAL_STAR();

// Folders inside the persistent-data folder.
std::string RES_PATH();
// Each call joins the path anew and returns it by value, so keep the result if it is needed often.
std::string NOTICE_PATH();
std::string STAGE_PATH();
std::string MAP_PATH();

} // namespace Tarnex::Constants

namespace Constants = Tarnex::Constants;
