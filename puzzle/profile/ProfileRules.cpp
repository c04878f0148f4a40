/*
 * Computes defaults for profile values and carries out the writes that do more than store. Each
 * writer finally stores through SetSilently or a setter of UserStorage, because a plain assignment
 * to a value that has a writer calls that writer again. WriteCoin also drives the decoration
 * guide, which weighs the coins before and after against the prices of items not yet owned.
 */
#include "puzzle/profile/ProfileRules.h"

#include "engine/sound/Sound.h"
#include "engine/ui/Localization.h"
#include "foundation/device/DeviceUtil.h"
#include "foundation/events/EventBus.h"
#include "foundation/math/NumericExtension.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCatItem.h"
#include "puzzle/time/TimeUtil.h"

#include <algorithm>

namespace ProfileRules {
namespace {

constexpr int BANK_WINDOW_DAYS = 7;

// The guide level is how many of these the player's coins reach.
constexpr int DECO_GUIDE_COINS[] = {100, 300, 700};
// Stored in the profile, so a level already reached does not count as new after a restart.
constexpr Stored<int> DecoGuideLevel{"_INVEN_DECO_GUIDE_LEVEL", 0};

bool CanAffordNewItem(int coins) {
    const TableCatItem& items = TableCatItem::instance();
    // An item counts when the player lacks it and its price is within the coins; props are looked
    // at only when no sticker qualifies.
    const auto wanted = [&](int id) { return !UserStorage::HasItem(id) && items.GetObtainValue(id) <= coins; };
    return std::ranges::any_of(items.GetItemIds_Sticker(), wanted) ||
           std::ranges::any_of(items.GetItemIds_Prop(), wanted);
}

// The guide comes up when the coins reach a new level, and stays up for as long as they keep rising.
void UpdateDecoGuide(int coinsBefore, int coins) {
    // 350 coins reach the steps 100 and 300, so the level is 2.
    const int level =
        static_cast<int>(std::ranges::count_if(DECO_GUIDE_COINS, [&](int step) { return coins >= step; }));
    // Must run before the stored level is overwritten. With 1 stored, 350 coins give level 2 and
    // make the guide due; a rise to 360 keeps it up, and a fall to 340 takes it down.
    const bool due = (UserStorage::DecoGuideVisible && coins > coinsBefore) || level > DecoGuideLevel;
    // The level falls again when coins are spent, so earning past the same step later brings the
    // guide back.
    DecoGuideLevel = level;
    UserStorage::DecoGuideVisible = due && CanAffordNewItem(coins);
}

} // namespace

std::string Today() {
    return TimeUtil::Now().ToShortDateString();
}

std::string TimeOfDay() {
    return TimeUtil::Now().ToShortTimeString();
}

std::string WeekFromNow() {
    // The format is fixed here, month first and with a 24-hour clock, so whatever parses it must
    // expect the same.
    return TimeUtil::Now().AddDays(BANK_WINDOW_DAYS).ToString("MM/dd/yyyy HH:mm:ss");
}

int ThisYear() {
    return TimeUtil::Now().Year();
}

int DayOfYear() {
    return TimeUtil::Now().DayOfYear();
}

std::string DeviceLanguage() {
    return DeviceUtil::GetLanguageCode();
}

void WriteCoin(int coins) {
    // Read before the store below replaces it; UpdateDecoGuide needs both counts.
    const int coinsBefore = UserStorage::Coin;
    UserStorage::Coin.SetSilently(coins);
    EventBus::Dispatch(GameEventType::ChangeCoinCount);
    UpdateDecoGuide(coinsBefore, coins);
}

void WriteTotalPerfect(int total) {
    // Compares with the old total, so it has to precede the store.
    if (total > UserStorage::TotalPerfect)
        UserStorage::PerfectNumInTime += 1;
    UserStorage::SetTotalPerfect(total);
}

void WriteOpenLevel(int level) {
    UserStorage::SetOpenLevel(level);
    EventBus::Dispatch(GameEventType::OnUnlockLevel, level + 1);
}

// Closing leaves the video count as it is.
void WriteDailyPuzzleOpen(bool open) {
    if (open)
        UserStorage::AdCountForCoin = UserStorage::AD_MAX_COUNT_FOR_COIN;
    UserStorage::DailyPuzzleOpen.SetSilently(open);
}

// Writing false leaves both reward flags as they stand.
void WriteAttendance(bool due) {
    UserStorage::Attendance.SetSilently(due);
    if (due) {
        UserStorage::AttendanceReward = false;
        UserStorage::AttendanceAdReward = false;
    }
}

void WriteBgm(bool on) {
    Engine::Sound::SetVolume(Engine::Sound::Category::BGM, on ? 1 : 0);
    UserStorage::Bgm.SetSilently(on);
}

void WriteSfx(bool on) {
    Engine::Sound::SetVolume(Engine::Sound::Category::SFX, on ? 1 : 0);
    UserStorage::SFX.SetSilently(on);
}

// An unknown code is replaced before its first use, so texts, number format and the stored value
// agree.
void WriteLanguage(std::string code) {
    if (std::ranges::count(Engine::Localization::Languages(), code) == 0)
        code = "en";
    Engine::Localization::SetLanguage(code);
    Tarnex::NumericExtension::SetCulture(code);
    UserStorage::Language.SetSilently(code);
}

} // namespace ProfileRules
