#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The machine's file system, as far as the game has business with it.
class Files {
public:
    // Where the save, the log and the credentials are kept; empty in a run that keeps nothing.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);
    // Creates the folder if need be and, when it holds nothing, marks it as the game's own.
    static const std::filesystem::path& Claim(const std::filesystem::path& folder);
    // Deletes all that is in it, unless it was somebody's before it was the game's. A link goes, but not what
    // it leads to.
    static void EmptyDataFolder();

    // Nothing if it is not a readable file.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};

} // namespace engine
