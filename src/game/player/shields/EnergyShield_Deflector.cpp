/*
 * Adds one step to the energy shield's frame: the bubble's texture slides by speed times the
 * frame's time.
 */
#include "game/player/shields/EnergyShield_Deflector.h"

#include "game/player/shields/ShieldBubble.h"

namespace game {

void EnergyShield_Deflector::Bind(Fields& fields) {
    EnergyShield::Bind(fields);
    fields.Optional("speed", speed);
}

void EnergyShield_Deflector::Update() {
    EnergyShield::Update();
    bubble->SlideTexture(speed * Time::Delta());
}

} // namespace game
