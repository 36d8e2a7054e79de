#pragma once

#include "game/player/shields/EnergyShield.h"

namespace game {

// An energy shield whose pattern flows across the bubble.
class EnergyShield_Deflector : public EnergyShield {
public:
    void Bind(Fields& fields) override;

private:
    void Update() override;

    float speed = 0.075f;
};

} // namespace game
