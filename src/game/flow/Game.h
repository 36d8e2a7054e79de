#pragma once

// All that a host program needs to know of the game.

namespace game {

constexpr const char* START_SCENE = "scenes/login";
// Where the login and the loading scene lead. It can be started by itself too.
constexpr const char* GAME_SCENE = "scenes/game";

// Makes the game's components known to content. Call it once per engine run, before loading anything.
void RegisterComponents();

} // namespace game
