/*
 * Works on the saved values of the player's profile: lists of ids, totals, moments and free
 * records. The id lists share three helpers that copy the whole list, change the copy and assign
 * it back only when it differs, so an add or removal with no effect writes nothing. The recounts
 * put sums from the stage records into totals, and GetGameEventValue later reads such a total by
 * its kind. No function here calls the cat collection, which needs Init first.
 */
#include "puzzle/profile/UserStorage.h"

#include "engine/core/Error.h"
#include "foundation/events/EventBus.h"
#include "puzzle/profile/EncryptedPrefs.h"
#include "puzzle/profile/GameAuthority.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "puzzle/time/TimeUtil.h"

#include <algorithm>
#include <map>

using Tarnex::PlayerGetType;

namespace {

using StoredIds = Stored<std::vector<int>>;

bool Holds(const StoredIds& list, int id) {
    return std::ranges::count(list.Get(), id) > 0;
}

// The list is const because a Stored is only a handle to a saved value; assigning through it still
// writes.
void AppendOnce(const StoredIds& list, int id) {
    if (Holds(list, id))
        return;
    std::vector<int> ids = list;
    ids.push_back(id);
    list = ids;
}

void RemoveFirst(const StoredIds& list, int id) {
    std::vector<int> ids = list;
    // One match is enough, since AppendOnce keeps ids unique.
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) {
        ids.erase(found);
        list = ids;
    }
}

} // namespace

void UserStorage::SetOpenLevel(int value) {
    OpenLevel.SetSilently(value);
    RemoveOldMode(value);
}

void UserStorage::UpdateTotalMyStarNum() {
    int stars = 0;
    // Summed in a local first, so TotalStar is written once and its event carries the finished
    // total, not a partial one.
    for (const int levelID : TableLevelPack::instance().GetAllLevelIdsExceptDaily())
        stars += TableStage::instance().GetTotalMyStarNum(levelID);
    TotalStar = stars;
}

void UserStorage::UpdateTotalMyPerfectCount() {
    TotalPerfect = TableStage::instance().GetTotalMyPerfectCount();
}

std::optional<Engine::DateTime> UserStorage::ReadMoment(const Stored<Text>& moment) {
    constexpr std::pair<std::string_view, std::string_view> HALVES_OF_DAY[] = {{"上午", "AM"}, {"下午", "PM"}};
    Text text = moment;
    for (const auto& [chinese, latin] : HALVES_OF_DAY) {
        // A text ending in "02:10:00 下午" becomes "02:10:00 PM" and is saved that way, so the next
        // read finds nothing to replace and writes nothing.
        if (const std::size_t at = text.find(chinese); at != text.npos)
            moment = text.replace(at, chinese.size(), latin);
    }
    return Engine::DateTime::ParseExact(text, TIME_FORMAT);
}

int UserStorage::PassedSecAfterWatchAD() {
    const auto watched = ReadMoment(AdWatchTime);
    // The division drops part seconds: 90.7 seconds gives 90.
    return watched ? static_cast<int>((TimeUtil::Now() - *watched) / std::chrono::seconds(1)) : -1;
}

int UserStorage::GetGameEventValue(PlayerGetType type) {
    static const std::map<PlayerGetType, int (*)()> eventValueGetters = {
        {PlayerGetType::playGames, GetGameEventValue_PlayGames},
        {PlayerGetType::stars, GetGameEventValue_Stars},
        {PlayerGetType::openLevel, GetGameEventValue_OpenLevel},
        {PlayerGetType::pushTimes, GetGameEventValue_PushTimes},
        {PlayerGetType::playDays, GetGameEventValue_PlayDays},
        {PlayerGetType::hintUseTimes, GetGameEventValue_HintUseTimes},
        {PlayerGetType::myPlayerNum, GetGameEventValue_MyPlayerNum},
        {PlayerGetType::perfect, GetGameEventValue_Perfect},
        {PlayerGetType::onlyCoin, GetGameEventValue_Coin},
        {PlayerGetType::subscription, GetGameEventValue_Subs},
    };
    const auto getter = eventValueGetters.find(type);
    // PlayerGetType::none is among the kinds that end here.
    if (getter == eventValueGetters.end())
        throw Engine::Error("there is no counter of kind {}", static_cast<int>(type));
    return getter->second();
}

int UserStorage::GetGameEventValue_Subs() {
    return static_cast<int>(std::ranges::count_if(GameAuthority::Current().GetSubscriptionPlayerIdList(), HasPlayer));
}

bool UserStorage::IsOldModes(int modeType) {
    return Holds(OldModes, modeType);
}

void UserStorage::AddOldMode(int modeType) {
    AppendOnce(OldModes, modeType);
}

void UserStorage::RemoveOldMode(int modeType) {
    RemoveFirst(OldModes, modeType);
}

bool UserStorage::HasStage(int stageType) {
    return Holds(PurchasedStage, stageType);
}

void UserStorage::AddStageType(int stageType) {
    AppendOnce(PurchasedStage, stageType);
}

bool UserStorage::HasPlayer(int id) {
    // -1 passes without being in the list, so AddPlayer(-1) does nothing and GetMyPlayerCount
    // leaves it out.
    return id == -1 || Holds(MyPlayers, id);
}

void UserStorage::AddPlayer(int id, PlayerGetType getType) {
    // Leaving here keeps a repeated award from raising the reward count or sending the event
    // again.
    if (HasPlayer(id))
        return;
    AppendOnce(MyPlayers, id);
    if (getType != PlayerGetType::none)
        PlayerRewardTotalCount += 1;
    // Sent after the list is written, so the count includes the new player: the third one sends 3.
    EventBus::Dispatch(Event::GetMyPlayer, GetMyPlayerCount());
}

bool UserStorage::HasPlayerQueue(int id) {
    return Holds(PlayerGetQueue, id);
}

void UserStorage::PushPlayerQueue(int id) {
    AppendOnce(PlayerGetQueue, id);
}

int UserStorage::PopPlayerQueue() {
    // This copy outlives the removal, so front() below is still the id taken out. A queue of 4, 7
    // returns 4 and leaves 7.
    const Ids queue = PlayerGetQueue;
    if (queue.empty())
        throw Engine::Error("no cat is waiting to be awarded");
    RemoveFirst(PlayerGetQueue, queue.front());
    return queue.front();
}

bool UserStorage::HasKey(std::string_view key) {
    return EncryptedPrefs::HasKey(key);
}

std::string UserStorage::GetString(std::string_view key) {
    return EncryptedPrefs::GetString(key);
}

void UserStorage::SetString(std::string_view key, Text value) {
    EncryptedPrefs::SetString(key, std::move(value));
}

void UserStorage::DeleteKey(std::string_view key) {
    EncryptedPrefs::DeleteKey(key);
}

void UserStorage::Clear() {
    // The cat collection already loaded in memory stays as it was until Init reads it again.
    EncryptedPrefs::DeleteAll();
}
