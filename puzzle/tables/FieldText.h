#pragma once

#include "foundation/text/StringExtension.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the tables and the stage records spell their values.
namespace FieldText {

using Tarnex::StringExtension::Split;

// Each is false for a text that is not such a value. Numbers may have a sign, "True" and "False" any letter case, and
// both may have blanks around them; a text is taken as it stands.
bool Read(std::string_view text, int& value);
bool Read(std::string_view text, std::int64_t& value);
bool Read(std::string_view text, float& value);
bool Read(std::string_view text, double& value);
bool Read(std::string_view text, bool& value);
bool Read(std::string_view text, std::string& value);

// Integers with '|' between them; nothing when any piece is not one.
std::optional<std::vector<int>> ToInts(std::string_view text);

} // namespace FieldText
