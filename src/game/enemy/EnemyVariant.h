#pragma once

#include "engine/render/Texture.h"
#include "game/Prelude.h"

namespace game {

// The look and the temper of an enemy, which its altered version has its own of.
struct EnemyVariant {
    void Bind(Fields& fields);

    float healthTotal = 1; // The player has 1, and a bare fist deals 0.25.
    float blockTimeLong = 2.25f;
    int blockActionUnderDangerFrequency = 5; // One block in this many is skipped.
    float playerPrepareAttackTimeToBlock = 1.25f;
    float delayBetweenActionsMin = 2.5f;
    float delayBetweenActionsMax = 3;
    bool useWeapon = false;
    TexturePtr texture;
    Gradient damageParticlesGradient;
};

// An altered version starts from other defaults: it drops its guard sooner, and is armed.
struct EnemyAltered : EnemyVariant {
    EnemyAltered() {
        blockTimeLong = 1.5f;
        useWeapon = true;
    }
};

} // namespace game
