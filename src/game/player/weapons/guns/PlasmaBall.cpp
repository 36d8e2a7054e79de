/*
 * Carries one reusable projectile from the muzzle to a target and home again. Launch detaches the
 * ball and flies it, and the strike callback on arrival chooses between a burst and a longer
 * flight. Both paths end in Restore. A non-null gun marks the ball as away, so Restore does
 * nothing when it is already home.
 */
#include "game/player/weapons/guns/PlasmaBall.h"

#include "engine/effects/ParticleSystem.h"
#include "game/player/weapons/WeaponPool.h"

namespace game {
namespace {

constexpr float FLIGHT_TIME = 0.25f;
constexpr float OVERSHOOT_OF_A_MISS = 5;
constexpr float BURST_TIME = 2;

} // namespace

void PlasmaBall::Bind(Fields& fields) {
    fields.Required("flightFX", flightFX);
    fields.Required("hitFX", hitFX);
}

void PlasmaBall::Launch(Vec3 target, float charge, std::function<bool()> strike) {
    // Must come before the parent is read: a ball still in flight hangs from the pool, which would
    // then be taken for the gun.
    Restore();
    gun = Owner().Parent();
    rest = TransformValues(Owner());
    Owner().SetParent(WeaponPool::transform());
    Owner().SetLocalScale(Owner().LocalScale() * (1 + charge));
    flightFX->Play();
    Fly(target - Owner().Position(), FLIGHT_TIME, [this, strike = std::move(strike)] {
        if (strike()) {
            StartRoutine(Burst());
        } else {
            // Way and time grow alike, so the speed stays the same: five times the distance in
            // 1.25 seconds.
            Fly(way * OVERSHOOT_OF_A_MISS, FLIGHT_TIME * OVERSHOOT_OF_A_MISS, [this] { Restore(); });
        }
    });
}

void PlasmaBall::Fly(Vec3 newWay, float time, Action onArrived) {
    from = Owner().Position();
    way = newWay;
    tweenFly.onComplete = std::move(onArrived);
    tweenFly.SetTime(time);
    tweenFly.Start();
}

Routine PlasmaBall::Burst() {
    flightFX->StopAndClear();
    hitFX->Play();
    co_await Seconds(BURST_TIME);
    Restore();
}

void PlasmaBall::Restore() {
    if (!gun) {
        return;
    }
    StopAllRoutines();
    tweenFly.Break();
    flightFX->StopAndClear();
    hitFX->StopAndClear();
    // Parent first, since rest was captured under the gun.
    Owner().SetParent(std::exchange(gun, nullptr), false);
    rest.ApplyTo(Owner());
}

} // namespace game
