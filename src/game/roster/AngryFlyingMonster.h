#pragma once

#include "game/roster/common/RosterEnemy.h"

namespace game {

// The flying monster, which lunges and bites and dodges in the air. It has nothing to shoot with, so it
// never chooses a shot, whatever its variant says: it would wait for a hit that never comes.
class AngryFlyingMonster : public RosterEnemy {
public:
    bool allowWeapon() const override { return false; }
};

} // namespace game
