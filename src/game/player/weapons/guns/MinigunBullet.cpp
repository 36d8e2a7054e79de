/*
 * Flies a bullet from the muzzle toward the aim point and asks only on arrival whether it hit. A
 * hit plays the effect and switches the bullet off; a miss sends it on along the same line while
 * it shrinks to nothing. Fire sets its place, scale and callbacks anew, so a disabled bullet can
 * be fired again.
 */
#include "game/player/weapons/guns/MinigunBullet.h"

#include "game/player/aim/ObservableParent.h"
#include "game/player/weapons/WeaponFireAbstract.h"
#include "game/player/weapons/WeaponPool.h"
#include "game/ui/effects/BulletHitFX.h"

namespace game {
namespace {

constexpr float FLIGHT_TIME = 0.15f;
constexpr float OVERSHOOT_OF_A_MISS = 10;
// How far from the middle of the muzzle a bullet may leave, in the muzzle's space.
constexpr float SPAWN_POS_RANGE = 0.44f;

} // namespace

void MinigunBullet::Fire(const WeaponFireAbstract& minigun, const Node& muzzle, float damage) {
    const Vec3 scatter{Random::Range(-SPAWN_POS_RANGE, SPAWN_POS_RANGE),
                       Random::Range(-SPAWN_POS_RANGE, SPAWN_POS_RANGE), 0};
    from = muzzle.ToWorld(scatter);
    // Measured from the muzzle's middle, not from the scattered start, so the bullet keeps its
    // offset when it arrives.
    way = ObservableParent::inst->Owner().ToWorld(WeaponFireAbstract::AIM_POINT) - muzzle.Position();

    Owner().SetParent(WeaponPool::transform());
    Owner().SetRotation(LookRotation(way));
    Owner().SetLocalScale(muzzle.WorldScale());
    Owner().SetPosition(from);
    Owner().SetActive(true);

    tweenFly.onUpdate = [this](float share) { Owner().SetPosition(from + way * share); };
    // The gun is captured by reference and must outlive the flight.
    tweenFly.onComplete = [this, &minigun, damage] {
        if (minigun.TryHit(damage)) {
            BulletHitFX::inst->Play(Owner().Position());
            Disable();
        } else {
            FlyOn();
        }
    };
    tweenFly.SetTime(FLIGHT_TIME);
    tweenFly.Start();
}

void MinigunBullet::FlyOn() {
    from = Owner().Position();
    // Ten times the way in ten times the time, 1.5 instead of 0.15, keeps the speed unchanged.
    way *= OVERSHOOT_OF_A_MISS;
    tweenFly.onUpdate = [this, size = Owner().LocalScale()](float share) {
        Owner().SetPosition(from + way * share);
        Owner().SetLocalScale(size * (1 - Easing::InCubic(share)));
    };
    tweenFly.onComplete = [this] { Disable(); };
    tweenFly.SetTime(FLIGHT_TIME * OVERSHOOT_OF_A_MISS);
    tweenFly.Start();
}

void MinigunBullet::Disable() {
    tweenFly.Break();
    Owner().SetActive(false);
}

} // namespace game
