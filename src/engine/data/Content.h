#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Data.h"

namespace engine {

struct ContentFile;

// The files under assets/. A YAML file is named by its path without the ending ("battle/scene"), and
// one of its templates by "file#template". Files are parsed once per run, on first need.
// `from` is the value that asked, so that a bad name is reported where it was written.
class Content {
public:
    // Forgets the files read from another root.
    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();

    // The named file or template, with its templates expanded.
    static Data Load(std::string_view name, const Data& from = {});
    static bool Exists(std::string_view name);

    // Any file, by its path below the root with its ending.
    static std::string ReadBytes(std::string_view path, const Data& from = {});

    // The paths, with their endings and in order, of the files in and below `folder`.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending);

    // Makes `yaml` the content of the named file for this run. For tests and tools.
    static void Define(std::string_view name, std::string yaml);

    static const ContentFile& File(std::string_view name, const Data& from = {});
};

} // namespace engine
