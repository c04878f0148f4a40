/*
 * Turns the player's cat collection into JSON and back, and applies changes to it. A VisitKeys
 * overload for each record names its keys, and the templates Write and Read recurse through them,
 * which keeps both directions in step. Lookups use GetCatData, which may give null, or Cat, which
 * gives a default cat instead; changes to a cat go through SetCatAppearance, which adds the cat
 * when it is missing. Nothing here stores the result: the caller has to take the text from ToJson.
 */
#include "puzzle/profile/UserData.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "foundation/events/EventBus.h"
#include "foundation/events/GameEventType.h"
#include "foundation/settings/Constants.h"
#include "puzzle/tables/TableCat.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Keys stay in order, and a position is written with a float's digits rather than a double's.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Each record lists its keys once, in the order in which they are saved, for both reading and writing.

void VisitKeys(Engine::Vec3& position, auto visit) {
    visit("x", position.x);
    visit("y", position.y);
    visit("z", position.z);
}

void VisitKeys(CatStickerData& sticker, auto visit) {
    visit("id", sticker.id);
    visit("localPos", sticker.localPos);
}

// Renaming one of these strings loses that member from existing saves, since Read does not find
// the new key and leaves the default.
void VisitKeys(CatData& cat, auto visit) {
    visit("id", cat.id);
    visit("friendShip", cat.friendShip);
    visit("level", cat.level);
    visit("cushionID", cat.cushionID);
    visit("feel", cat.feel);
    visit("has", cat.has);
    visit("isRunAway", cat.isRunAway);
    visit("items", cat.items);
    visit("stickers", cat.stickers);
}

void VisitKeys(UserData& data, auto visit) {
    visit("catDatas", data.catDatas);
    visit("itemIds", data.itemIds);
    visit("clearCount", data.clearCount);
    visit("catIdShowedProfile", data.catIdShowedProfile);
}

// For a type without value_type the constraint is simply false, so records fall through to
// VisitKeys instead of failing to compile.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// A new record type needs its VisitKeys overload above this template: argument-dependent lookup
// does not search the unnamed namespace, so a later one would not be found.
template <class T>
Json Write(T& value) {
    Json json;
    if constexpr (std::is_arithmetic_v<T>) {
        json = value;
    } else if constexpr (List<T>) {
        // Without this an empty list would be written as null, and Read, which insists on an
        // array, would throw on it.
        json = Json::array();
        for (auto& element : value)
            json.push_back(Write(element));
    } else {
        VisitKeys(value, [&](const char* key, auto& member) { json[key] = Write(member); });
    }
    return json;
}

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        // Throws when the JSON holds another kind of value, such as a text; FromJson catches that.
        json.get_to(value);
    } else if constexpr (List<T>) {
        // Elements are appended, so the list should be empty beforehand.
        for (const Json& element : json.get_ref<const Json::array_t&>())
            Read(element, value.emplace_back());
    } else {
        VisitKeys(value, [&](const char* key, auto& member) {
            // A missing key leaves the member at its default, so a save that lacks one still
            // loads; keys not listed are ignored.
            if (json.contains(key))
                Read(json.at(key), member);
        });
    }
}

} // namespace

// All or nothing: one bad member anywhere discards what was read before it, and the result is a
// default collection. Empty text gives the same without a warning.
UserData UserData::FromJson(std::string_view text) {
    if (text.empty())
        return {};
    try {
        UserData data;
        Read(Json::parse(text), data);
        return data;
    } catch (const Json::exception& fault) {
        Engine::Log::Warning(fmt::format("the saved cat collection cannot be read: {}", fault.what()));
        return {};
    }
}

std::string UserData::ToJson() const {
    // VisitKeys takes its record by mutable reference, which a const method cannot offer, so a
    // copy is written.
    UserData copy = *this;
    return Write(copy).dump();
}

// The pointer leads into catDatas and is good only until a cat is added there.
const CatData* UserData::GetCatData(int id) const {
    const auto found = std::ranges::find(catDatas, id, &CatData::id);
    return found == catDatas.end() ? nullptr : &*found;
}

// Gives the entry with this id, or appends one made from the id alone. Adding a further cat may
// move the vector and leave the reference dangling, so use it at once.
CatData& UserData::SetCatAppearance(int id) {
    const auto found = std::ranges::find(catDatas, id, &CatData::id);
    return found == catDatas.end() ? catDatas.emplace_back(id) : *found;
}

const CatData& UserData::Cat(int id) const {
    // One shared default cat answers for every unknown id; being static, it outlives the returned
    // reference.
    static const CatData stranger;
    const CatData* cat = GetCatData(id);
    return cat ? *cat : stranger;
}

// A cushion id of 0 or less counts as none, as does an unknown cat, and gives the basic cushion.
int UserData::GetCatCushion(int id) const {
    const int cushionID = Cat(id).cushionID;
    return cushionID > 0 ? cushionID : Constants::BASIC_CUSHION_ID_0;
}

// An entry alone does not mean ownership, so cats without `has` are passed over. The ids keep the
// order of catDatas. Being a function pointer, `wanted` accepts only lambdas that capture nothing.
std::vector<int> UserData::OwnedCats(bool (*wanted)(const CatData&)) const {
    std::vector<int> ids;
    for (const CatData& cat : catDatas) {
        if (cat.has && wanted(cat))
            ids.push_back(cat.id);
    }
    return ids;
}

std::vector<int> UserData::GetMyCatIDs() const {
    return OwnedCats([](const CatData&) { return true; });
}

std::vector<int> UserData::GetMyCatIDsExceptRunAway() const {
    return OwnedCats([](const CatData& cat) { return !cat.isRunAway; });
}

std::vector<int> UserData::GetRunAwayCatsIDs() const {
    return OwnedCats([](const CatData& cat) { return cat.isRunAway; });
}

bool UserData::HasItem(int itemID) const {
    return std::ranges::count(itemIds, itemID) > 0;
}

// Also creates the entry for a cat not met before. The event carries the cat's id, not the amount.
void UserData::AddFriendShip(int id, int amount) {
    SetCatAppearance(id).friendShip += amount;
    EventBus::Dispatch(GameEventType::OnChangeFriendShip, id);
}

void UserData::LevelUp(int id) {
    CatData& cat = SetCatAppearance(id);
    ++cat.level;
    // A new level refills the feel, whatever was left of it.
    cat.feel = TableCat::instance().GetFeelMax(id);
}

void UserData::SetRunAway(int id, bool runAway) {
    CatData& cat = SetCatAppearance(id);
    cat.isRunAway = runAway;
    // Coming back refills the feel; running away leaves it untouched.
    if (!runAway)
        cat.feel = TableCat::instance().GetFeelMax(id);
    Engine::Log::Info(fmt::format("SetRunAway: {}", runAway ? "True" : "False"));
}

void UserData::AddCatFeel(int id, int value) {
    int& feel = SetCatAppearance(id).feel;
    // Capped at the top only: 95 plus 10 with a maximum of 100 gives 100. MinusCatFeel holds the
    // lower end at 0.
    feel = std::min(feel + value, TableCat::instance().GetFeelMax(id));
}

void UserData::MinusCatFeel(int id, int value) {
    int& feel = SetCatAppearance(id).feel;
    feel = std::max(feel - value, 0);
    Engine::Log::Info(fmt::format("Minus feel - Cat: {}, Feel: {}", id, feel));
}

void UserData::SetStickers(int id, std::vector<CatStickerData> stickers) {
    SetCatAppearance(id).stickers = std::move(stickers);
}

void UserData::AddItem(int itemID) {
    // Keeps each id in the list once, however often the item is given.
    if (!HasItem(itemID))
        itemIds.push_back(itemID);
}

void UserData::AddClearCount() {
    clearCount += Constants::CLEAR_BONUS_ADD_VALUE;
}

// Dispatches an event after the change, which AddClearCount does not.
void UserData::MinusClearCount(int minus) {
    clearCount -= minus;
    EventBus::Dispatch(GameEventType::OnChangeClearCount);
}

void UserData::SetCatFeelCheckStartDate(Engine::DateTime time) {
    // Only the date is kept; the time of day is dropped.
    catFeelCheckStartDate = time.ToShortDateString();
}
