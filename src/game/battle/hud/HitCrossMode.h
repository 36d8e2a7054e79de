#pragma once

namespace game {

// What a hit achieved, in rising order.
enum class HitCrossMode { HIT, PART_HIT, PART_BROKEN, KNOCK_OUT };

} // namespace game
