#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Data.h"

// Left and right are written once. A name that ends in "*" stands for a pair: the one ending in "R" as
// written, and its mirror image across x, ending in "L".

namespace engine {

bool IsPair(std::string_view name);
std::string RightOf(std::string_view pair);
std::string LeftOf(std::string_view pair);

// "armL" for "armR" and the other way round; any other name as it is.
std::string OtherSide(std::string_view name);

// The two nodes that a pair stands for, with all that is below them; any other node as it is.
std::vector<Data> SidesOf(const Data& node);

} // namespace engine
