/*
 * Reads whole files and replaces them through a temporary neighbor, so that a failed write leaves
 * the old contents.
 */
#include "engine/core/Files.h"

#include "engine/core/Error.h"

#include <filesystem>
#include <fstream>

namespace Engine::Files {

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured fails the read and gives nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

void Replace(const std::string& path, std::string_view bytes) {
    std::error_code error;
    // An error here is ignored, since a missing folder makes the open below fail.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);

    const std::string temporary = path + ".tmp";
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    // Closing flushes, so only now does the stream's state tell whether every byte was written.
    if (file)
        std::filesystem::rename(temporary, path, error);
    if (!file || error) {
        std::filesystem::remove(temporary, error);
        throw Error("cannot write {}", path);
    }
}

} // namespace Engine::Files
