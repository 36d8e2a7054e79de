#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

// A text file of time-stamped lines that never grows past a limit: when it is full it becomes
// "NAME.old", in place of the previous one. A disk that can't take a line just loses it.
class LogFile {
public:
    static constexpr std::size_t DEFAULT_LIMIT = 512 * 1024;

    explicit LogFile(std::filesystem::path path, std::size_t limit = DEFAULT_LIMIT);

    void Write(std::string_view line);

private:
    void StartOver();

    std::filesystem::path path;
    std::size_t limit;
    std::size_t size = 0;
    std::ofstream stream;
};

} // namespace engine
