/*
 * Looks up files by relative path, first among the contents given to Provide and then on disk
 * below Folder, so a provided entry hides a file of the same path.
 */
#include "engine/core/Resources.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <filesystem>
#include <map>
#include <set>

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string, std::less<>> provided;

} // namespace

const std::string& Folder() {
    // Worked out once, from the running program: /opt/game/bin/program gives
    // /opt/game/share/whiskerway.
    static const std::string folder =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "whiskerway";
    return folder;
}

std::string PathOf(std::string_view path) {
    return fmt::format("{}/{}", Folder(), path);
}

bool Exists(std::string_view path) {
    std::error_code error;
    // With the error code, a path that cannot be examined counts as absent instead of throwing.
    return provided.contains(path) || fs::is_regular_file(PathOf(path), error);
}

std::string Read(std::string_view path) {
    if (const auto found = provided.find(path); found != provided.end())
        return found->second;
    if (auto bytes = Files::Read(PathOf(path)))
        return std::move(*bytes);
    throw Error("missing resource {}", path);
}

std::vector<std::string> List(std::string_view folder) {
    // The set sorts the paths and merges a file that is both on disk and provided.
    std::set<std::string> paths;
    std::error_code error;
    // A folder missing on disk gives an empty iteration, so provided files are still listed.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), error)) {
        if (entry.is_regular_file())
            paths.insert(folder / entry.path().filename());
    }
    for (const auto& [path, content] : provided) {
        if (fs::path(path).parent_path() == folder)
            paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

void Provide(std::string path, std::string content) {
    provided[std::move(path)] = std::move(content);
}

} // namespace Engine::Resources
