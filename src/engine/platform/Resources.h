#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Packaged files that code asks for by path, and that may be absent. Content that a scene refers to,
// and that must exist, comes through Content.
class Resources {
public:
    // The absolute path of assets/streaming. A WebRequest for "file:///" + this + "/" + a file's
    // name reads that file in the background.
    static std::string StreamingRoot();

    // The file that is `path` below assets/resources plus any ending, named as Content::ReadBytes and
    // other loaders take it: "lists/words" gives "resources/lists/words.txt".
    static std::optional<std::string> Find(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
};

} // namespace engine
