#pragma once

#include "engine/core/Error.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// A new, empty folder that goes, with all it holds, when this does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(path.data()))
            throw Engine::Error("cannot make the temporary folder {}", path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path = std::filesystem::temp_directory_path() / "whiskerway-XXXXXX";
};
