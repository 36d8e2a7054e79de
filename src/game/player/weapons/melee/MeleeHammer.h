#pragma once

#include "game/player/weapons/melee/TrailedWeapon.h"

namespace game {

// The hammer: a trail, and the rest is its model and stats.
class MeleeHammer : public TrailedWeapon {};

} // namespace game
