#pragma once

#include "game/player/shields/Equip_Shield.h"

namespace game {

// The plain shield. It only hands its defense and reload time to the player controller's own block.
class Shield0 : public Equip_Shield {
public:
    Shield0() : Equip_Shield(ShieldType::DEFAULT) {}

    void OnLevelStart() override;
};

} // namespace game
