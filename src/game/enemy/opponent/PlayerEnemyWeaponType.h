#pragma once

namespace game {

// What the league's robot holds in a hand, which decides its mount and its moves. The big sword takes
// both hands.
enum class PlayerEnemyWeaponType { FIST, GRIP, SWORD, BIG_SWORD, FIRE_SINGLE, FIRE_AUTO };

constexpr bool IsFireWeapon(PlayerEnemyWeaponType kind) {
    return kind == PlayerEnemyWeaponType::FIRE_SINGLE || kind == PlayerEnemyWeaponType::FIRE_AUTO;
}

} // namespace game
