/*
 * Finds content below a root folder and keeps each parsed YAML file in one cache. Load goes
 * through Expander, while File serves the cache: a miss runs ReadFile, which prefers text given to
 * Define over the disk. Building a ContentFile calls File again for its imports, so reading is
 * recursive.
 */
#include "engine/data/Content.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/PerRun.h"
#include "engine/data/ContentFile.h"
#include "engine/data/Expander.h"

namespace engine {
namespace {

std::filesystem::path root = "assets";
PerRun<std::map<std::string, std::string, std::less<>>> definedFiles;

// A file that is still being read is listed without content, which is how an import cycle shows.
PerRun<std::map<std::string, std::unique_ptr<ContentFile>, std::less<>>> files;

std::string PathOf(std::string_view name) {
    return fmt::format("{}.yaml", name);
}

// An absolute path, as --scene may give, stays as it is.
std::string ShownPath(std::string_view path) {
    // Messages name assets even when root is another folder.
    return std::filesystem::path("assets") / path;
}

std::unique_ptr<ContentFile> ReadFile(std::string_view name, const Data& from) {
    const auto defined = definedFiles->find(name);
    const std::string path = PathOf(name);
    const std::string yaml =
        defined != definedFiles->end() ? defined->second : Content::ReadBytes(path, from);
    return std::make_unique<ContentFile>(std::string(name), Data::Parse(yaml, ShownPath(path)));
}

} // namespace

void Content::SetRoot(std::filesystem::path folder) {
    if (folder != root) {
        // The cache owns the parsed files, so this also ends every reference that File has
        // returned. Defined texts stay.
        files->clear();
    }
    root = std::move(folder);
}

const std::filesystem::path& Content::Root() {
    return root;
}

Data Content::Load(std::string_view name, const Data& from) {
    return Expander::Load(name, from);
}

bool Content::Exists(std::string_view name) {
    std::error_code error;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    return definedFiles->contains(name) || std::filesystem::is_regular_file(root / PathOf(name), error);
}

std::string Content::ReadBytes(std::string_view path, const Data& from) {
    std::ifstream stream(root / path, std::ios::binary);
    if (!stream) {
        from.Fail(fmt::format("cannot read {}", ShownPath(path)));
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> paths;
    std::error_code error;
    // A folder that cannot be opened yields an end iterator, hence an empty list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, error)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(ending)) {
            paths.push_back(entry.path().lexically_relative(root));
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

void Content::Define(std::string_view name, std::string yaml) {
    (*definedFiles)[std::string(name)] = std::move(yaml);
    files->clear(); // Any of them may have imported the old version.
}

const ContentFile& Content::File(std::string_view name, const Data& from) {
    // The null entry goes in before reading starts: if a imports b and b imports a, the second
    // request for a finds it. Map iterators survive insertions, so entry stays valid while nested
    // imports add theirs.
    const auto [entry, isNew] = files->try_emplace(std::string(name));
    if (isNew) {
        try {
            entry->second = ReadFile(name, from);
        } catch (...) {
            // If the null entry stayed, the next request for this file would be reported as a
            // cycle.
            files->erase(entry);
            throw;
        }
    } else if (!entry->second) {
        from.Fail(fmt::format("'{}' ends up importing itself", name));
    }
    return *entry->second;
}

} // namespace engine
