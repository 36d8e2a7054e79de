#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

class WeaponFireAbstract;

// One of a minigun's reusable tracers. It flies to the aim, and on into the distance if nothing is there.
class MinigunBullet : public Component {
public:
    void Fire(const WeaponFireAbstract& minigun, const Node& muzzle, float damage);
    void Disable();

private:
    void FlyOn();

    Vec3 from{0};
    Vec3 way{0};
    TweenValue tweenFly{1};
};

} // namespace game
