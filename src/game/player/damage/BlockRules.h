#pragma once

#include <optional>

#include "game/core/values/FightTypes.h"

namespace game {

// What becomes of a hit at the player's guard.
struct GuardedHit {
    float amount = 0;           // Goes on to the armour; negative when the shield had defense to spare.
    std::optional<float> shake; // Of the camera; without one it follows the health lost.
    bool parried = false;       // The robot blocks it rather than reels.
    bool perfect = false;       // Stuns the enemy.
    bool breaksBlock = false;
};

// A camera shake of this force for each unit of damage.
constexpr float SHAKE_PER_DAMAGE = 25;

// `inWindow` means that the block went up just before the hit.
GuardedHit BlockWithDefaultShield(float damage, DamageType kind, bool inWindow, float defense);

// An energy shield works out for itself what it lets through, and whether it still holds.
GuardedHit BlockWithEnergyShield(float letThrough, DamageType kind, bool inWindow, bool holds);

} // namespace game
