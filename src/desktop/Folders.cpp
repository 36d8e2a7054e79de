/*
 * Finds the folder that the game reads its assets from and the one that it writes to. Each search
 * takes the first candidate that fits and throws when none does.
 */
#include "desktop/Folders.h"

#include <fmt/format.h>

#include "engine/base/FatalError.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

fs::path FromEnvironment(const char* variable) {
    // Unset and empty variables both give an empty path, which is_absolute rejects.
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

fs::path FindAssetFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    // A program in build/bin tries build/assets first and then build/bin/assets.
    for (const fs::path& folder : {programFolder.parent_path(), programFolder}) {
        if (fs::is_directory(folder / "assets", error)) {
            return folder / "assets";
        }
    }
    throw engine::FatalError(
        fmt::format("Cannot find the folder assets in or beside {}. Start the game with ./play.",
                    programFolder.string()));
}

fs::path DefaultDataFolder() {
    // A relative value is passed over, and HOME is tried next.
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "cindergale";
    }
    if (const fs::path home = FromEnvironment("HOME"); home.is_absolute()) {
        return home / ".local/share/cindergale";
    }
    throw engine::FatalError("There is no home folder to keep progress in. Choose one with --data-dir.");
}

} // namespace desktop
