#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/FatalError.h"

namespace engine {

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder itself is locked: a lock file could be deleted from under a running game.
    if (!error && access(folder.c_str(), W_OK) == 0) {
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (descriptor < 0) {
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw FatalError(
            fmt::format("Cannot write to the data folder {} ({}). Choose another with --data-dir.",
                        folder.string(), reason));
    }
    // A file system that has no locks is no reason to refuse the player.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw FatalError(fmt::format(
            "The game is already running on {}. Close it, or choose another folder with --data-dir.",
            folder.string()));
    }
}

InstanceLock::~InstanceLock() {
    close(descriptor);
}

} // namespace engine
