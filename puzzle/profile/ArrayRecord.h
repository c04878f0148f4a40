#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How EncryptedPrefs packs an array into one text: the Base64 of a type byte and then
//   numbers   four little-endian bytes each;
//   booleans  their count as such a number, and the flags eight to a byte, lowest bit first;
//   texts     one length byte each, in UTF-16 code units; a '|' and the texts themselves follow the Base64.
namespace ArrayRecord {

std::string Pack(const std::vector<int>& values);
std::string Pack(const std::vector<float>& values);
std::string Pack(const std::vector<bool>& values);
// Throws Error for a text whose length does not fit its byte.
std::string Pack(const std::vector<std::string>& values);

// Nothing when the record is corrupt. The type byte is not looked at.
std::optional<std::vector<int>> UnpackInts(std::string_view record);
std::optional<std::vector<float>> UnpackFloats(std::string_view record);
std::optional<std::vector<bool>> UnpackBools(std::string_view record);
std::optional<std::vector<std::string>> UnpackStrings(std::string_view record);

} // namespace ArrayRecord
