#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/roster/boss/EnemyBossAttackType.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Bullet;

// The boss's gun, with its one bullet and the effects of its attacks.
class MechaBossWeapon : public Component {
public:
    void Bind(Fields& fields) override;

    // A bullet that is still in flight starts over.
    void Shot();
    void PlayEffects(EnemyBossAttackType attackType, bool state);
    // Stops the gun's own effects. The fire breath and a bullet in flight go on.
    void BreakAttack();

    Action onBulletArrived;

private:
    ParticleSystem* EffectsOf(EnemyBossAttackType attackType) const;
    void Fly(float v);

    Ref<Bullet> bullet;
    Ref<Node> shotPoint;
    float bulletMoveDuration = 1;
    Ref<ParticleSystem> comboEffects;
    Ref<ParticleSystem> continuingEffects;
    Ref<ParticleSystem> chargeEffects;
    Ref<ParticleSystem> counterEffects;
    Ref<ParticleSystem> fireBreatheEffects;

    Vec3 posFrom;
    TweenValue tweenShot{1, [this](float v) { Fly(v); }};
};

} // namespace game
