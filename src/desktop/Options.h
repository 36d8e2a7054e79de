#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace desktop {

// How one run of the game is set up. What is left empty takes the player's default.
struct Options {
    std::filesystem::path dataFolder;
    std::optional<engine::Vec2> screenSize;
    std::optional<uint64_t> seed;
    std::string scene; // A content name, in place of the game's first scene.
    bool isDevelopment = false;
};

} // namespace desktop
