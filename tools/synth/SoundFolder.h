#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "synth/Recipe.h"
#include "synth/RecipeBook.h"

namespace tools::synth {

// The folder of rendered sounds. It remembers which recipe each file came from, so that bringing it
// up to date renders only what has changed.
class SoundFolder {
public:
    explicit SoundFolder(std::filesystem::path folder);

    // Counts every sound as out of date unless it was rendered after `file` last changed.
    void ForgetIfOlderThan(const std::filesystem::path& file);

    // Renders new and changed recipes, on all cores, and deletes sounds that have none any more.
    // Returns the names of those rendered.
    std::vector<std::string> Update(const RecipeBook& book);

    // A sound as it is in its file.
    Channels Read(const std::string& name) const;

private:
    using Jobs = std::vector<std::pair<std::string, Recipe>>;

    std::filesystem::path PathOf(const std::string& name) const;
    void RenderAll(const Jobs& jobs) const;
    void Write(const std::string& name, const Channels& channels) const;
    void DeleteOrphans(const RecipeBook& book) const;
    void SaveIndex() const;

    std::filesystem::path folder;
    std::map<std::string, uint64_t> recipeHashes;
};

} // namespace tools::synth
