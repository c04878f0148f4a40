#pragma once

#include "engine/scene/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A cloud store simulated on the device. Its values are texts in the preferences, under keys of their own, so that they
// never meet the profile's values of the same names. A missing or unreadable value reads as false, 0 or empty.
namespace PellanArt::SimCloudServices {

bool GetBool(std::string_view key);
std::int64_t GetLong(std::string_view key);
double GetDouble(std::string_view key);
std::string GetString(std::string_view key);
// An empty list reads back as none.
std::optional<std::vector<std::string>> GetList(std::string_view key);

void SetBool(std::string_view key, bool value);
void SetLong(std::string_view key, std::int64_t value);
void SetDouble(std::string_view key, double value);
void SetString(std::string_view key, std::string_view value);
// An element must not hold a comma.
void SetList(std::string_view key, const std::vector<std::string>& list);

// Reports in the next frame, when this frame's writes have been committed.
Engine::Routine Synchronise(std::function<void(bool success)> onEnd);

} // namespace PellanArt::SimCloudServices
