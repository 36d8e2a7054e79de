#pragma once

#include "game/player/weapons/melee/BladedWeapon.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A sword. While it is drawn back, dragging rolls the cut instead of turning the view.
class MeleeSword : public BladedWeapon {
public:
    void Bind(Fields& fields) override;
    void OnAttackPrepare() override;
    void OnAttackStart() override;
    void OnAttackBroken() override;

protected:
    explicit MeleeSword(float swingVolume) : swingVolume(swingVolume) {}

private:
    Routine ThrowSparks();

    const float swingVolume;
    Ref<ParticleSystem> particleSparks;
};

} // namespace game
