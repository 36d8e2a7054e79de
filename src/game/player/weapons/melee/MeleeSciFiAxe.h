#pragma once

#include "game/player/weapons/melee/TrailedWeapon.h"

namespace game {

// The axe: a trail, and the rest is its model and stats.
class MeleeSciFiAxe : public TrailedWeapon {};

} // namespace game
