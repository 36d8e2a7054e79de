#pragma once

#include "game/enemy/weapons/EnemyGun.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A launcher with its rocket in plain sight. After each shot a new one slides into place.
class EnemyWeaponRocket : public EnemyGun {
public:
    void Bind(Fields& fields) override;
    void Fire() override;

protected:
    // Where it flies, in the world.
    virtual Vec3 Target() const;

private:
    void OnArrival() override;

    Ref<ParticleSystem> particles; // The exhaust.
    // Where a new rocket shows up on the launcher, before it slides into place.
    const TransformValues reloadPose{{0, -1.1f, -1.6f}, {-90, 0, 0}, Vec3(0)};
    TweenValue tweenRocketReload{
        1, [this](float v) { Lerp(reloadPose, projectileStd, v).ApplyTo(*projectile); }, Easing::OutQuad};
};

} // namespace game
