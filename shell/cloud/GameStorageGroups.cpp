// What a cloud save holds, and how each value finds its way back into the profile.
#include "shell/cloud/GameStorage.h"

#include "economy/daily/DailyPuzzleController.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "puzzle/cloud/CloudControl.h"
#include "puzzle/cloud/JsonHelper.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/FieldText.h"

#include <span>

// The member names become the JSON keys, and the generated reader throws when one is missing.
// Renaming a member therefore cuts off the stage records already stored in the cloud.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameStorage::CloudStageData, key, data)

namespace {

// One value, or a few that belong together. Loading takes two steps, so that damage is found before anything is
// overwritten: `fetch` reads the cloud, and gives the write into the profile, which is empty when there is none to
// make.
struct Group {
    // Writes to the cloud straight away; saving has no second step.
    Action save;
    // May throw on damaged data, which LoadAll turns into a refused load. It must not touch the
    // profile itself, since later groups can still fail.
    std::function<Action()> fetch;
};

CloudControl& Cloud() {
    return CloudControl::instance();
}

// The groups below fill these keys from int values, so the narrowing loses nothing of what they
// saved.
int CloudInt(std::string_view key) {
    return static_cast<int>(Cloud().GetLong(key));
}

// The value moves into the closure, but `stored` is held by reference and must outlive the Action.
// Nothing is assigned until LoadAll runs the write.
template <class T>
Action Assignment(const Stored<T>& stored, T value) {
    return [&stored, value = std::move(value)] { stored = value; };
}

// Cloud and profile share the key. Unlike Date and FetchIds, this does not test for a missing
// value: a write is made with whatever the cloud returns.
Group Number(const Stored<int>& stored) {
    return {[&stored] { Cloud().SetLong(stored.Key(), stored); },
            [&stored] { return Assignment(stored, CloudInt(stored.Key())); }};
}

// For a total, whose ordinary write would announce it as newly earned.
Group Number(const Stored<int>& stored, void (*write)(int)) {
    // The save half comes from the plain overload, and only the way back differs. The cloud is
    // read when fetch runs, and bind_front keeps the number until the write is called.
    return {Number(stored).save, [&stored, write] { return std::bind_front(write, CloudInt(stored.Key())); }};
}

// The closures keep a view of the key, not its text, so that text must stay in place as long as
// the group does.
Group Flag(const Stored<bool>& stored, std::string_view key) {
    return {[&stored, key] { Cloud().SetBool(key, stored); },
            [&stored, key] { return Assignment(stored, Cloud().GetBool(key)); }};
}

// Asks for the key while the table is being built, whereas Number asks for it at each save and
// fetch.
Group Flag(const Stored<bool>& stored) {
    return Flag(stored, stored.Key());
}

// An empty text counts as no date, and the profile then keeps its own. Loading a save made without
// a date thus does not clear one.
Group Date(const Stored<std::string>& stored) {
    return {[&stored] { Cloud().SetString(stored.Key(), stored.Get()); },
            [&stored] {
                std::string text = Cloud().GetString(stored.Key());
                return text.empty() ? Action() : Assignment(stored, std::move(text));
            }};
}

// The ids travel as texts: 3 and 12 become "3" and "12". An empty list is handed over too.
void SaveIds(const Stored<std::vector<int>>& stored) {
    std::vector<std::string> texts;
    for (const int id : stored.Get())
        texts.push_back(std::to_string(id));
    Cloud().SetList(stored.Key(), texts);
}

Action FetchIds(const Stored<std::vector<int>>& stored) {
    const auto texts = Cloud().GetList(stored.Key());
    // A missing list is not damage: the empty Action leaves the profile's own list in place.
    if (!texts)
        return {};
    std::vector<int> ids;
    for (const std::string& text : *texts) {
        // emplace_back appends a zero and Read fills it in place. One refused text rejects the
        // whole load, not just this list, because no write has run yet.
        if (!FieldText::Read(text, ids.emplace_back()))
            throw Engine::Error("\"{}\" in the list {} is not an id", text, stored.Key());
    }
    return Assignment(stored, std::move(ids));
}

Group Ids(const Stored<std::vector<int>>& stored) {
    return {[&stored] { SaveIds(stored); }, [&stored] { return FetchIds(stored); }};
}

// Loaded only when the cloud holds a daily puzzle in progress.
Group Daily(Group group) {
    // Saving is unconditional; the test guards only the fetch. It reads the index in the cloud,
    // not the one in the profile, and the three daily groups share it, so they are loaded together
    // or not at all.
    return {group.save, [fetch = group.fetch] {
                return CloudInt(Constants::KEY_CUR_DAILY_INDEX) >= DailyPuzzleController::DAILY_FIRST_INDEX ? fetch()
                                                                                                            : Action();
            }};
}

void SaveStageData() {
    std::vector<GameStorage::CloudStageData> records;
    for (const auto& [key, data] : TableStage::instance().GetUnlockedStageDatas())
        records.push_back({key, data});
    // With no unlocked stage nothing is sent, and the cloud keeps the stage text it had.
    if (!records.empty())
        Cloud().SetString(Constants::KEY_STAGE_DATAS, JsonHelper::ToJson(std::move(records)));
}

Action FetchStageData() {
    const std::string json = Cloud().GetString(Constants::KEY_STAGE_DATAS);
    if (json.empty())
        return {};
    // The records are parsed here, during the fetch, so that an exception from bad JSON comes
    // before the old stage data is deleted.
    return [records = JsonHelper::FromJson<GameStorage::CloudStageData>(json)] {
        // Without this, stages missing from the cloud save would survive the load. With A and B in
        // the profile and B and C in the cloud, B and C remain.
        GameStorage::DeleteAllStageData();
        for (const auto& [key, data] : records)
            UserStorage::SetString(key, data);
        // Comes last, so that the table reads the complete new set.
        TableStage::instance().Set();
    };
}

// The order matters on the way back: opening the daily puzzle refills AdCountForCoin, which is then put right.
const Group PROGRESS[] = {
    Number(UserStorage::Hint),
    Number(UserStorage::CurLevelID),
    Number(UserStorage::OpenLevel, UserStorage::SetOpenLevel),
    Number(UserStorage::CurPlayer),
    Ids(UserStorage::MyPlayers),
    Ids(UserStorage::PurchasedStage),
    Number(UserStorage::TotalPlayingGames, UserStorage::SetTotalPlayingGames),
    Number(UserStorage::TotalStar, UserStorage::SetTotalStar),
    Number(UserStorage::StarForReward),
    Flag(UserStorage::ReceiveStep1CoinByStars),
    Number(UserStorage::TotalPerfect, UserStorage::SetTotalPerfect),
    Number(UserStorage::PerfectNumInTime),
    Number(UserStorage::PushTimes, UserStorage::SetPushTimes),
    Number(UserStorage::PlayDays, UserStorage::SetPlayDays),
    Number(UserStorage::HintUseTimes, UserStorage::SetHintUseTimes),
    Flag(UserStorage::Review),
    Flag(UserStorage::HintTutorial),
    Flag(UserStorage::CoinTutorial),
    Daily(Number(UserStorage::CurDailyDay)),
    Daily(Number(UserStorage::CurDailyIndex)),
    Daily(Flag(UserStorage::DailyPuzzleOpen)),
    Number(UserStorage::Coin),
    Date(UserStorage::NextSubsRewardDate),
    {SaveStageData, FetchStageData},
    Flag(UserStorage::AdCoinFirst),
    Number(UserStorage::AdCountForCoin),
    Flag(UserStorage::Notification),
    Flag(UserStorage::ShowNotificationPanel),
    Flag(UserStorage::BankNoFirst),
    Date(UserStorage::BankCloseDate),
};

// These flags name their cloud keys outright. The attendance getters below read the same
// constants, so both must change together.
const Group ATTENDANCE[] = {
    Flag(UserStorage::Attendance, Constants::KEY_ATTENDANCE),
    Flag(UserStorage::AttendanceReward, Constants::KEY_ATTENDANCE_REWARD),
    Flag(UserStorage::AttendanceAdReward, Constants::KEY_ATTENDANCE_AD_REWARD),
};

void SaveAll(std::span<const Group> groups) {
    for (const Group& group : groups)
        group.save();
}

bool LoadAll(std::span<const Group> groups) {
    // Every fetch has to succeed before the first write runs. If the third one throws, the two
    // writes collected so far are dropped unrun.
    std::vector<Action> writes;
    try {
        for (const Group& group : groups)
            writes.push_back(group.fetch());
    } catch (const std::exception& error) {
        Engine::Log::Warning(fmt::format("the cloud save is damaged: {}", error.what()));
        return false;
    }
    // Runs in table order, which PROGRESS depends on. Groups with nothing to write have left an
    // empty Action in the list.
    for (const Action& write : writes)
        Engine::Call(write);
    return true;
}

} // namespace

void GameStorage::SaveGroups() {
    SaveAll(PROGRESS);
}

bool GameStorage::LoadGroups() {
    return LoadAll(PROGRESS);
}

void GameStorage::SaveAttendance() {
    SaveAll(ATTENDANCE);
}

// The result is dropped here, so a refused load shows only in the log.
void GameStorage::LoadAttendance() {
    LoadAll(ATTENDANCE);
}

// The keys come from the stage table, so the table decides which records go.
void GameStorage::DeleteAllStageData() {
    for (const std::string& key : TableStage::instance().GetAllStageDataKey())
        UserStorage::DeleteKey(key);
}

// Tells a missing list from an empty one: an empty list counts as present.
bool GameStorage::IsMyPlayersInCloud() const {
    return Cloud().GetList(Constants::KEY_MY_PLAYERS).has_value();
}

// The same test as in FetchStageData: when this is false, a load leaves the profile's stage data
// alone.
bool GameStorage::IsStageDataInCloud() const {
    return !Cloud().GetString(Constants::KEY_STAGE_DATAS).empty();
}

// Reads by constant, while the Hint group saves under the stored value's own key. The two must
// name the same entry for this to show what was saved.
int GameStorage::GetHintInCloud() {
    return CloudInt(Constants::KEY_HINT);
}

int GameStorage::GetHintInLocal() {
    return UserStorage::Hint;
}

int GameStorage::GetTotalStarInCloud() {
    return CloudInt(Constants::KEY_TOTAL_STAR);
}

int GameStorage::GetTotalStarInLocal() {
    return UserStorage::TotalStar;
}

int GameStorage::GetCoinsInCloud() {
    return CloudInt(Constants::KEY_COIN);
}

int GameStorage::GetCoinsInLocal() {
    return UserStorage::Coin;
}

int GameStorage::GetStarForRewardInCloud() {
    return CloudInt(Constants::KEY_STAR_FOR_REWARD);
}

int GameStorage::GetStarForRewardInLocal() {
    return UserStorage::StarForReward;
}

int GameStorage::GetTotalPerfectInCloud() {
    return CloudInt(Constants::KEY_TOTAL_PERFECT);
}

int GameStorage::GetTotalPerfectInLocal() {
    return UserStorage::TotalPerfect;
}

bool GameStorage::GetReceiveStep1CoinCloud() {
    return Cloud().GetBool(Constants::KEY_RECEIVE_STEP_1_COIN_BY_STARS);
}

bool GameStorage::GetReceiveStep1CoinInLocal() {
    return UserStorage::ReceiveStep1CoinByStars;
}

bool GameStorage::GetAttendanceInCloud() {
    return Cloud().GetBool(Constants::KEY_ATTENDANCE);
}

bool GameStorage::GetAttendanceInLocal() {
    return UserStorage::Attendance;
}

bool GameStorage::GetAttendanceRewardInCloud() {
    return Cloud().GetBool(Constants::KEY_ATTENDANCE_REWARD);
}

bool GameStorage::GetAttendanceRewardInLocal() {
    return UserStorage::AttendanceReward;
}

bool GameStorage::GetAttendanceAdRewardInCloud() {
    return Cloud().GetBool(Constants::KEY_ATTENDANCE_AD_REWARD);
}

bool GameStorage::GetAttendanceAdRewardInLocal() {
    return UserStorage::AttendanceAdReward;
}
