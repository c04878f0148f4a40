/*
 * Turns the text of an answer into a LibraryAnswer. The helpers let their exceptions pass, and
 * Parse catches them in one place, so broken JSON and wrong types end alike: a line in the log and
 * no value.
 */
#include "platform/bridge/LibraryAnswer.h"

#include "engine/core/Log.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace PellanArt {
namespace {

using Json = nlohmann::json;

// These two throw Json::exception when they meet a value of another type.

std::optional<std::string> TextOf(const Json::object_t& object, const std::string& member) {
    const auto found = object.find(member);
    // A missing member and an explicit null both count as no value, while a number such as 5 makes
    // get throw.
    if (found == object.end() || found->second.is_null())
        return std::nullopt;
    return found->second.get<std::string>();
}

LibraryAnswer Read(const Json& json) {
    const auto& members = json.get_ref<const Json::object_t&>();
    LibraryAnswer answer{.action = TextOf(members, "action").value_or("")};
    // The member may be absent, but if present it must be an object: even a null throws, and the
    // action is lost with it.
    if (const auto found = members.find("jsonData"); found != members.end()) {
        const auto& details = found->second.get_ref<const Json::object_t&>();
        answer.adId = TextOf(details, "ad_id");
        answer.adType = TextOf(details, "ad_type");
    }
    return answer;
}

} // namespace

std::optional<LibraryAnswer> LibraryAnswer::Parse(std::string_view json) {
    try {
        return Read(Json::parse(json));
    } catch (const Json::exception& error) {
        Engine::Log::Error(fmt::format("Dropped an answer of the publisher's library: {}", error.what()));
        return std::nullopt;
    }
}

} // namespace PellanArt
