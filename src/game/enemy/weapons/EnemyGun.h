#pragma once

#include "game/enemy/weapons/EnemyWeaponAbstract.h"

namespace game {

// A roster enemy's gun, whose one shot leaves the barrel, flies at the player and is put back. A shot
// that is under way always arrives.
class EnemyGun : public EnemyWeaponAbstract {
public:
    void Bind(Fields& fields) override;
    void Init(Enemy& owner) override;
    void Enable(bool handRight) override;
    void Disable() override;

protected:
    // To a point of the world, near the player's eye.
    void Launch(Vec3 target, float flightTime);
    void Reseat(const TransformValues& pose);

    virtual void OnFlight(float /*progress*/) {}
    // The shot has arrived. The roster's guns hit as hard as their enemy's level makes them.
    virtual void Hit();
    virtual void OnArrival() = 0;

    Ref<Node> projectile;
    TransformValues projectileStd;

private:
    void Fly(float progress);

    Ref<Node> seat;
    Vec3 posFrom;
    Vec3 posTo;
    TweenValue tweenProjectile{1, [this](float progress) { Fly(progress); }};
};

} // namespace game
