#pragma once

#include "game/roster/AngryGalaxyRobot.h"

namespace game {

// A soldier with a jet pack. It fights as the galaxy robot does, in a body and a voice of its own.
class AngryTrooperRobot : public AngryGalaxyRobot {};

} // namespace game
