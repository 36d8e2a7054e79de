#pragma once

#include <vector>

#include "engine/data/Data.h"

namespace engine {

// A text split at its spaces. Each word keeps the text's file and line.
std::vector<Data> Words(const Data& text);

// The items of a list, or any other value as a list of one.
std::span<const Data> OneOrMany(const Data& data);

// A map's key as a value, for keys that are numbers.
Data KeyOf(const Data::Entry& entry);

} // namespace engine
