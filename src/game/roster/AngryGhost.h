#pragma once

#include "game/roster/common/RosterEnemy.h"

namespace game {

// The ghost in its shroud of smoke, which slashes, spins and throws, slips aside away from the aim, spins
// round when stunned and flashes the screen white when it taunts. Its tables say all of that.
class AngryGhost : public RosterEnemy {};

} // namespace game
