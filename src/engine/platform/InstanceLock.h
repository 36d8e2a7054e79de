#pragma once

#include <filesystem>

namespace engine {

// Claims a data folder for this process, creating it if need be, so that two copies of the game never
// overwrite each other's progress. The system drops the claim when the process ends, however it ends.
class InstanceLock {
public:
    // Throws FatalError if the folder is claimed already or can't be written.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int descriptor = -1;
};

} // namespace engine
