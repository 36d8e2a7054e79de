#pragma once

#include <string_view>

#include "game/core/values/FightTypes.h"
#include "game/flow/states/GameState.h"
#include "playtest/Sight.h"

// Where the game stands, and fights started past the menus, for the scripts and the bot.

namespace game {
class Enemy;
}

namespace tools {

int SavedLevel();

// INIT before the game's own scene is up.
game::GameStateType CurrentState();

// The state, the saved level and, once there is an enemy, both healths: "ACTIVE level 1 player 100% enemy 0
// 50%".
std::string DescribeState();

// The models that a player should see whole at this moment: the enemy of a fight, the robot in a menu that
// shows it, and the loot boxes that may stand before it.
Sight::Stage StageInView();

// Moves the game to the location with that node name, such as backgroundMoon, until the next prepare state.
void ShowLocation(std::string_view name);

// Starts the lead-in of a fight against that enemy, past whatever menu is showing. Only between fights.
game::Enemy& StartFight(int enemyID, const game::FightSetup& setup);

// The same against the league's robot, rolled for a match of that hardness, 0 to 1.
game::Enemy& StartPvPFight(float hardness);

// Makes the enemy of the fight do one thing, to look at it: "calm" (it stops acting by itself), a kind of
// strike, "guard", "tease", "stun", "flinch" or "fall". The name of a body part tears that off.
void DirectEnemy(std::string_view order);

} // namespace tools
