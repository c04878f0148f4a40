#pragma once

#include <string>
#include <string_view>
#include <vector>

// The preferences, made tamper-evident. A value is stored in the clear, with a digest of it beside it; one whose digest
// is missing or wrong silently reads as the caller's default. Digests hold only for this installation.
namespace EncryptedPrefs {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
// Empties the whole store, the plain keys of others too.
void DeleteAll();

std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);

// Every setter returns what it was given.
std::string SetString(std::string_view key, std::string value);
int SetInt(std::string_view key, int value);
float SetFloat(std::string_view key, float value);
bool SetBool(std::string_view key, bool value);

// An array is packed into one text. One that is absent or corrupt reads as empty; only the corrupt one is logged.
std::vector<int> GetIntArray(std::string_view key);
std::vector<float> GetFloatArray(std::string_view key);
std::vector<bool> GetBoolArray(std::string_view key);
std::vector<std::string> GetStringArray(std::string_view key);

// These give `size` copies of `fallback` when the key is absent.
std::vector<int> GetIntArray(std::string_view key, int fallback, int size);
std::vector<float> GetFloatArray(std::string_view key, float fallback, int size);
std::vector<bool> GetBoolArray(std::string_view key, bool fallback, int size);
std::vector<std::string> GetStringArray(std::string_view key, const std::string& fallback, int size);

std::vector<int> SetIntArray(std::string_view key, std::vector<int> values);
std::vector<float> SetFloatArray(std::string_view key, std::vector<float> values);
std::vector<bool> SetBoolArray(std::string_view key, std::vector<bool> values);
// Throws Error, and stores nothing, for an element of more than 255 UTF-16 code units.
std::vector<std::string> SetStringArray(std::string_view key, std::vector<std::string> values);

} // namespace EncryptedPrefs
