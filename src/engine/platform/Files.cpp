#include "engine/platform/Files.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

PerRun<std::filesystem::path> dataFolder;

} // namespace

const std::filesystem::path& Files::DataFolder() {
    return *dataFolder;
}

void Files::SetDataFolder(std::filesystem::path folder) {
    dataFolder = std::move(folder);
}

void Files::EmptyDataFolder() {
    if (dataFolder->empty()) {
        return;
    }
    std::error_code error;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(*dataFolder, error)) {
        if (std::filesystem::remove_all(entry.path(), error); error) {
            Log::Error("Cannot delete {} ({})", entry.path().string(), error.message());
        }
    }
}

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

} // namespace engine
