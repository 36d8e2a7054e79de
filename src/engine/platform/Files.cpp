/*
 * Holds the run's data folder and reads whole files. Claim puts a mark file into a folder it finds
 * empty, and EmptyDataFolder deletes only where that mark exists, so Claim must come before
 * anything else is written there.
 */
#include "engine/platform/Files.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

constexpr const char* OWNERSHIP_MARK = ".game-data";

PerRun<std::filesystem::path> dataFolder;

} // namespace

const std::filesystem::path& Files::DataFolder() {
    return *dataFolder;
}

void Files::SetDataFolder(std::filesystem::path folder) {
    dataFolder = std::move(folder);
}

const std::filesystem::path& Files::Claim(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (std::filesystem::is_empty(folder, error)) {
        const std::ofstream mark(folder / OWNERSHIP_MARK);
    }
    return folder;
}

void Files::EmptyDataFolder() {
    std::error_code error;
    // An empty path must be caught first: joined with the mark it would name a file in the working
    // directory.
    if (dataFolder->empty() || !std::filesystem::exists(*dataFolder / OWNERSHIP_MARK, error)) {
        Log::Warning("The data folder is not the game's own, so its files stay");
        return;
    }
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(*dataFolder, error)) {
        // The mark stays, so that the folder can be emptied again later.
        if (entry.path().filename() == OWNERSHIP_MARK) {
            continue;
        }
        if (std::filesystem::remove_all(entry.path(), error); error) {
            Log::Error("Cannot delete {} ({})", entry.path().string(), error.message());
        }
    }
}

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    std::error_code error;
    // Turns away folders, which a stream may open without complaint.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file sets the fail bit here but still yields an empty string, which differs from
    // nothing.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

} // namespace engine
