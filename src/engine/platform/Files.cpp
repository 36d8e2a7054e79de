#include "engine/platform/Files.h"

#include <fstream>
#include <sstream>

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
