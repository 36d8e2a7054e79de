#pragma once

#include <map>
#include <string>

#include "engine/data/Data.h"

namespace tools::synth {

// Recipes by the name of their sound, with templates expanded but not yet read.
using RecipeBook = std::map<std::string, engine::Data>;

// Every recipe of every content file in a folder called "sounds". A name used twice is an error.
RecipeBook CollectRecipes();

} // namespace tools::synth
