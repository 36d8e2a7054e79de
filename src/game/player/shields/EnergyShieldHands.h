#pragma once

#include "game/player/shields/PoweredShield.h"

namespace game {

// An energy shield without a bubble: the robot blocks with its arms, and only the button shows the energy.
class EnergyShieldHands : public PoweredShield {};

} // namespace game
