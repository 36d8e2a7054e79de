/*
 * Turns a hit on the player's guard into its outcome: the damage passed on, the camera shake and
 * the flags of the block. The default shield subtracts a multiple of its defense, while the energy
 * shield brings an amount already worked out.
 */
#include "game/player/damage/BlockRules.h"

#include <algorithm>

namespace game {

GuardedHit BlockWithDefaultShield(float damage, DamageType kind, bool inWindow, float defense) {
    if (kind == DamageType::SIMPLE) {
        // With damage 10 and defense 2, a block in the window passes on 5, and a late one 8.
        return inWindow ? GuardedHit{.amount = damage - 2.5f * defense,
                                     .shake = 1,
                                     .parried = true,
                                     .perfect = true}
                        : GuardedHit{.amount = damage - defense, .shake = 1.5f, .parried = true};
    }
    if (kind == DamageType::HARD || kind == DamageType::PROJECTILE) {
        return inWindow ? GuardedHit{.amount = damage - defense, .shake = 3, .parried = true}
                        : GuardedHit{.amount = damage - 0.8f * defense, .breaksBlock = true};
    }
    return {.amount = damage};
}

GuardedHit BlockWithEnergyShield(float letThrough, DamageType kind, bool inWindow, bool holds) {
    const bool perfect = inWindow && kind == DamageType::SIMPLE;
    // A letThrough of 0.02 gives 0.5, which the floor raises to 1.
    return {.amount = letThrough,
            .shake = inWindow && !perfect ? std::max(letThrough * SHAKE_PER_DAMAGE, 1.0f) : 1,
            .parried = holds,
            .perfect = perfect,
            .breaksBlock = !holds};
}

} // namespace game
