#pragma once

#include <filesystem>

namespace desktop {

// Both throw FatalError when there is no answer.

// The assets/ beside the running program or beside its folder, whatever the working directory is.
std::filesystem::path FindAssetFolder();

// The player's own: cindergale/ in $XDG_DATA_HOME, or else in ~/.local/share.
std::filesystem::path DefaultDataFolder();

} // namespace desktop
