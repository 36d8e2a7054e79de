#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "game/Prelude.h"

namespace game {

// Turns the strengths of the two sides into a hardness from 0 to 1, and that into a mission's colours.
class HardnessScale {
public:
    struct Matchup {
        float playerStrike;
        float playerHealth;
        float playerArmour;
        float playerShield;
        float enemyHealth;
        float enemyDamage;
    };

    struct Colors {
        Color mask;
        Color background;
        Color ring;

        void Bind(Fields& fields);
    };

    void Bind(Fields& fields);

    float Estimate(const Matchup& matchup) const;
    Colors ColorsAt(float hardness) const;

private:
    Curve playerDmgToEnemyHpHardnessCurve;
    Curve enemyDmgToPlayerHpHardnessCurve;
    Curve enemyDmgToPlayerShieldHardnessCurve;
    Gradient missionPointerGradientMask;
    Gradient missionPointerGradientBg;
    Gradient missionPointerGradientRing;
};

} // namespace game
