#pragma once

#include "game/enemy/weapons/EnemyGun.h"

namespace game {

// A cannon whose shot is only seen in flight.
class EnemyWeaponBlaster : public EnemyGun {
public:
    void Bind(Fields& fields) override;
    void Enable(bool handRight) override;
    void Fire() override;

private:
    void OnFlight(float progress) override;
    void OnArrival() override;

    Ref<Node> fxTransform; // The muzzle.
    Vec3 rotFrom;
};

} // namespace game
