#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

// Cutting UTF-8 texts, and reading values from them. A number that does not parse throws Error.
namespace Tarnex::StringExtension {

// At most |length| characters.
std::string Left(std::string_view str, int length);
std::string Right(std::string_view str, int length);
// Removes one leading `start`.
std::string EnsureNotStartWith(std::string_view str, std::string_view start);
// The pieces between separators, untrimmed and with the empty ones. There is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

int ToInt(std::string_view str);
float ToFloat(std::string_view str);
// Numbers with commas between. An integer list without any comma is one number for each digit: "45" is 4 and 5.
std::vector<float> ToFloatArray(std::string_view str);
std::vector<int> ToIntArray(std::string_view str);

// "x,y,z", with 0 for an empty part. "0" to "3" stand for that many quarter turns about y.
Engine::Vec3 ToVector3(const std::string& str);
// "x,y,z", with the default's component for a part that is empty or missing. Both forms remember the last hundred
// texts, and a remembered one keeps the defaults it was first read with.
Engine::Vec3 ToVector3(const std::string& str, Engine::Vec3 defaultValue);

// #rgb, #rgba, #rrggbb, #rrggbbaa, one of HTML's basic names or a name from the palette; else transparent black.
Engine::Color ToColor(std::string_view color);

} // namespace Tarnex::StringExtension
