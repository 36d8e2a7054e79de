#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/SaveFile.h"

namespace engine {

// A SHA-256 of a save's values and revision, as hexadecimal text. Stored beside them, it tells a file
// damaged in place, where SQLite's own checks see nothing wrong, from a sound one.
std::string DigestOf(const SavedValues& values, std::int64_t revision);

} // namespace engine
