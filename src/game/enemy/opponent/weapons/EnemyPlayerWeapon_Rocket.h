#pragma once

#include "game/enemy/weapons/EnemyWeaponRocket.h"

namespace game {

// The league robot's rocket launcher. Its rocket flies to a point straight ahead of the launcher, not at
// the player, and always hits when it gets there.
class EnemyPlayerWeapon_Rocket : public EnemyWeaponRocket {
public:
    void Fire() override;

private:
    Vec3 Target() const override;
    void Hit() override { InflictDamageToPlayer(); }

    // From where the rocket stands when it leaves, in the space of what it stands on.
    static constexpr Vec3 FLIGHT_OFFSET{0, -2.5f, 22.5f};
};

} // namespace game
