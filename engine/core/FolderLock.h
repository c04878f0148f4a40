#pragma once

#include <string>

namespace Engine {

// Keeps other processes out of a folder while it lives. The system lets go of it when the process ends, however it
// ends.
class FolderLock {
public:
    // Makes the folder if need be. Throws Error when it cannot be written, or another process holds it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

} // namespace Engine
