#pragma once

#include "game/enemy/EnemyTypes.h"

namespace game {
class Enemy;
}

namespace tools {

int SavedLevel();

// Starts the lead-in of a fight against that enemy, past whatever menu is showing. Only between fights.
game::Enemy& StartFight(int enemyID, const game::FightSetup& setup);

} // namespace tools
