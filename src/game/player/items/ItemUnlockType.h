#pragma once

namespace game {

// What a locked item or outfit is paid with.
enum class ItemUnlockType { COINS, ADS, CORES, SUBSCRIPTION };

} // namespace game
