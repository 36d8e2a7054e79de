#pragma once

#include "engine/data/Data.h"

namespace engine {

// `base` with `changes` laid over it. Maps merge key by key, a value of "~" removes its key, lists of
// `children` are joined, and everything else is replaced.
Data Merge(const Data& base, const Data& changes);

// `node` with each value of `overrides` merged into the descendant that its key names ("a" or "a/b").
Data OverrideDescendants(const Data& node, const Data& overrides);

} // namespace engine
