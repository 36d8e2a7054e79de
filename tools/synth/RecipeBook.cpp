/*
 * Searches the content files for sound folders and gathers their entries in one map. A name that
 * is unfit or already taken is reported through the entry that carries it, so the error belongs to
 * its place in the content.
 */
#include "synth/RecipeBook.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/Content.h"

namespace tools::synth {
namespace {

constexpr std::string_view ENDING = ".yaml";

// The name becomes that of a file.
bool IsFitName(const std::string& name) {
    // `std::isalnum` is undefined for negative values, which a plain `char` can have outside
    // ASCII.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char letter) {
        return std::isalnum(letter) || letter == '_';
    });
}

} // namespace

RecipeBook CollectRecipes() {
    RecipeBook book;
    for (const std::string& path : engine::Content::List("", ENDING)) {
        // Takes "sounds/a.yaml" and "game/sounds/a.yaml", but not "mysounds/a.yaml".
        if (!path.starts_with("sounds/") && path.find("/sounds/") == std::string::npos) {
            continue;
        }
        const engine::Data file = engine::Content::Load(path.substr(0, path.size() - ENDING.size()));
        for (const auto& [name, recipe] : file.Entries()) {
            if (!IsFitName(name)) {
                recipe.Fail("a sound's name is made of letters, digits and underscores");
            }
            // `try_emplace` leaves the first recipe in place, so the message can say where it is.
            if (const auto [other, isNew] = book.try_emplace(name, recipe); !isNew) {
                recipe.Fail(fmt::format("there is a sound '{}' already, at {}", name, other->second.Where()));
            }
        }
    }
    return book;
}

} // namespace tools::synth
