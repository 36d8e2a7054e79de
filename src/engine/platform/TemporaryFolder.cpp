/*
 * Creates a uniquely named folder in the system's temporary directory and removes it on
 * destruction.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cstdlib>

#include "engine/base/FatalError.h"

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "cindergale-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw FatalError("Cannot create the folder " + pattern + ". Point TMPDIR at a writable one.");
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace engine
