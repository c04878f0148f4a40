/*
 * Keeps the simulated store's values as text in the preferences. The typed setters format their
 * value and pass it to SetString, and the typed getters parse what GetString returns. Those two
 * add the key prefix, so the other functions must pass the bare key.
 */
#include "puzzle/cloud/SimCloudServices.h"

#include "engine/core/Preferences.h"
#include "puzzle/tables/FieldText.h"

#include <fmt/format.h>

namespace PellanArt::SimCloudServices {
namespace {

std::string PreferenceKey(std::string_view key) {
    return fmt::format("SimCloud/{}", key);
}

template <class T>
T Parse(std::string_view key) {
    T value{};
    // When reading fails the result is a fresh T, whatever Read may have left in value.
    return FieldText::Read(GetString(key), value) ? value : T{};
}

} // namespace

bool GetBool(std::string_view key) {
    return Parse<bool>(key);
}

std::int64_t GetLong(std::string_view key) {
    return Parse<std::int64_t>(key);
}

double GetDouble(std::string_view key) {
    return Parse<double>(key);
}

std::string GetString(std::string_view key) {
    return Engine::Preferences::GetString(PreferenceKey(key));
}

std::optional<std::vector<std::string>> GetList(std::string_view key) {
    const std::string text = GetString(key);
    if (text.empty())
        return std::nullopt;
    return FieldText::Split(text, ',');
}

void SetBool(std::string_view key, bool value) {
    SetString(key, value ? "True" : "False");
}

void SetLong(std::string_view key, std::int64_t value) {
    SetString(key, fmt::to_string(value));
}

void SetDouble(std::string_view key, double value) {
    SetString(key, fmt::to_string(value));
}

void SetString(std::string_view key, std::string_view value) {
    Engine::Preferences::SetString(PreferenceKey(key), value);
}

void SetList(std::string_view key, const std::vector<std::string>& list) {
    // The elements "a" and "b" are stored as "a,b", which GetList splits at the comma.
    SetString(key, fmt::format("{}", fmt::join(list, ",")));
}

// The callback is taken by value so that it lives in the coroutine across the wait; a reference
// could outlast its target.
Engine::Routine Synchronise(std::function<void(bool)> onEnd) {
    co_await Engine::NextFrame;
    onEnd(true);
}

} // namespace PellanArt::SimCloudServices
