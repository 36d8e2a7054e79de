#include "game/enemy/MissionRanges.h"

#include "game/Prelude.h"

namespace game {
namespace {

constexpr int GROWTH_FROM_LEVEL = 15;
constexpr float GROWTH_SPAN = 85;

} // namespace

MissionRanges MissionRanges::ForLevel(int playerLevel) {
    // Not capped: past level 100 the gaps go on widening.
    const float growth = static_cast<float>(std::max(playerLevel - GROWTH_FROM_LEVEL, 0)) / GROWTH_SPAN;
    const int near = RoundToInt(19 * growth + 6);
    const int far = RoundToInt(31 * growth + 9);
    return {.easy = {-far, -near}, .medium = {-1, 3}, .hard = {near, far + 1}};
}

} // namespace game
