#pragma once

#include "game/enemy/weapons/EnemyWeaponRocket.h"

namespace game {

// The league robot's rocket launcher. Its rocket flies to a point straight ahead of the launcher, not at
// the player, and always hits when it gets there.
class EnemyPlayerWeapon_Rocket : public EnemyWeaponRocket {
public:
    void Bind(Fields& fields) override;
    void Fire() override;

private:
    Vec3 Target() const override;
    void Hit() override { InflictDamageToPlayer(); }

    Vec3 flightOffset{0, -2.5f, 22.5f}; // From where the rocket rests, in the launcher's own space.
};

} // namespace game
