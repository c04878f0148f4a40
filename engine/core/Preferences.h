#pragma once

#include <string>
#include <string_view>

// The key-value store that holds the player's state: a map in memory over one SQLite file.
// Until Open is called it is only the map. A key holds one value; reading it as another type gives the fallback.
namespace Engine::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Reads the file in `folder`, and keeps other processes out of that folder until Close. A damaged file is set aside
// under another name. Throws Error when the folder cannot be written or is in use.
void Open(const std::string& folder);
// Stores everything written since the last commit, or none of it. A failure is logged, and the next call tries again.
void Commit();
// Commits, lets go of the folder and empties the map.
void Close();

} // namespace Engine::Preferences
