/*
 * Holds a folder for one process by keeping an exclusive flock on a file named "lock" inside it.
 */
#include "engine/core/FolderLock.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace Engine {
namespace {

int OpenLockFile(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // An existing lock file might open even where new files cannot be made, so the folder
        // itself is tested. Either call leaves its reason in errno.
        const bool writable = access(folder.c_str(), W_OK) == 0;
        const int descriptor = writable ? open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
        if (descriptor >= 0)
            return descriptor;
        error.assign(errno, std::generic_category());
    }
    throw Error("cannot write to the folder {}: {}", folder, error.message());
}

} // namespace

FolderLock::FolderLock(const std::string& folder) : descriptor(OpenLockFile(folder)) {
    // A file system that has no locks at all is no reason to refuse the player.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws.
        close(descriptor);
        throw Error("the folder {} is in use by another copy of the game", folder);
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor releases the lock; the file stays behind.
    close(descriptor);
}

} // namespace Engine
