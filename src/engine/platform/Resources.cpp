/*
 * Looks up packaged files by a path without its ending, by going through Content's list of the
 * resources folder.
 */
#include "engine/platform/Resources.h"

#include "engine/data/Content.h"

namespace engine {

std::string Resources::StreamingRoot() {
    return std::filesystem::absolute(Content::Root() / "streaming");
}

std::optional<std::string> Resources::Find(std::string_view path) {
    const std::filesystem::path folder = "resources";
    for (const std::string& file : Content::List(folder.native(), "")) {
        // Only the last ending is dropped: "a.b.txt" is found as "a.b". Of files that differ only
        // in it, the first listed wins.
        if (std::filesystem::path(file).replace_extension() == folder / path) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<std::string> file = Find(path);
    return file ? std::optional(Content::ReadBytes(*file)) : std::nullopt;
}

} // namespace engine
