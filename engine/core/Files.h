#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> Read(const std::string& path);

// Writes under a temporary name and renames, so the file is whole or as it was. Makes missing folders. Throws Error.
void Replace(const std::string& path, std::string_view bytes);

} // namespace Engine::Files
