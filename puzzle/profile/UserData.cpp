#include "puzzle/profile/UserData.h"

#include "engine/core/Log.h"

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

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
Json Write(T& value) {
    Json json;
    if constexpr (std::is_arithmetic_v<T>) {
        json = value;
    } else if constexpr (List<T>) {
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
        json.get_to(value);
    } else if constexpr (List<T>) {
        for (const Json& element : json.get_ref<const Json::array_t&>())
            Read(element, value.emplace_back());
    } else {
        VisitKeys(value, [&](const char* key, auto& member) {
            if (json.contains(key))
                Read(json.at(key), member);
        });
    }
}

} // namespace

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
    UserData copy = *this;
    return Write(copy).dump();
}

const CatData* UserData::GetCatData(int id) const {
    const auto found = std::ranges::find(catDatas, id, &CatData::id);
    return found == catDatas.end() ? nullptr : &*found;
}

CatData& UserData::SetCatAppearance(int id) {
    const auto found = std::ranges::find(catDatas, id, &CatData::id);
    return found == catDatas.end() ? catDatas.emplace_back(id) : *found;
}
