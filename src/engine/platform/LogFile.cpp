/*
 * Appends lines to a file, counting bytes itself to know when to start over. The count begins with
 * what earlier runs left.
 */
#include "engine/platform/LogFile.h"

#include <fmt/chrono.h>

namespace engine {

LogFile::LogFile(std::filesystem::path path, std::size_t limit)
    : path(std::move(path)), limit(limit), stream(this->path, std::ios::app) {
    std::error_code error;
    const std::uintmax_t existing = std::filesystem::file_size(this->path, error);
    size = error ? 0 : existing;
}

void LogFile::Write(std::string_view line) {
    // Not the wall clock: reading that moves it, and logging must not change the game.
    const std::string entry =
        fmt::format("{:%F %T} {}\n", fmt::localtime(std::time(nullptr)), line.substr(0, limit / 2));
    if (size + entry.size() > limit) {
        StartOver();
    }
    // A failed write would otherwise make the stream refuse all later lines.
    stream.clear();
    stream << entry << std::flush;
    size += entry.size();
}

void LogFile::StartOver() {
    stream.close();
    std::error_code ignored;
    // If the rename fails, the old lines are lost but the limit still holds.
    std::filesystem::rename(path, path.string() + ".old", ignored);
    stream.open(path, std::ios::trunc);
    size = 0;
}

} // namespace engine
