#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {

// An empty folder of its own that is deleted with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "cindergale-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace engine
