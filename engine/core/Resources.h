#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's read-only files, by their path under data/ with its extension.
namespace Engine::Resources {

// "share/whiskerway" beside the folder that holds the program, in a build as in an installation.
const std::string& Folder();
std::string PathOf(std::string_view path);

bool Exists(std::string_view path);
// Throws Error when there is no such file.
std::string Read(std::string_view path);
// The paths of the files directly in `folder`, sorted.
std::vector<std::string> List(std::string_view folder);

// Makes `path` read as `content` from now on, so that a test can bring its own data.
void Provide(std::string path, std::string content);

} // namespace Engine::Resources
