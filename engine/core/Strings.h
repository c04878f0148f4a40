#pragma once

#include <string_view>
#include <vector>

namespace Engine {

std::string_view Trim(std::string_view text);

// The trimmed pieces between separators, without the empty ones. They point into `text`.
std::vector<std::string_view> Words(std::string_view text, char separator);

} // namespace Engine
