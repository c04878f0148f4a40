#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string_view Trim(std::string_view text);

// The trimmed pieces between separators, without the empty ones. They point into `text`.
std::vector<std::string_view> Words(std::string_view text, char separator);

// Percent-encodes every byte but letters, digits, "-._~" and those in `kept`.
std::string EscapeForUrl(std::string_view text, std::string_view kept = "");

} // namespace Engine
