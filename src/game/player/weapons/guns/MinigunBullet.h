#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

class WeaponFireAbstract;

// One of a minigun's reusable tracers. It flies to the aim, and on into the distance if nothing is there.
class MinigunBullet : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("spawnPosRange", spawnPosRange); }

    void Fire(const WeaponFireAbstract& minigun, const Node& muzzle, float damage);
    void Disable();

private:
    void FlyOn();

    float spawnPosRange = 0.44f;
    Vec3 from{0};
    Vec3 way{0};
    TweenValue tweenFly{1};
};

} // namespace game
