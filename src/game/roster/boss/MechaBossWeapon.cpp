/*
 * Fires the boss's one bullet and switches the particle effects of its attacks. Shot records where
 * the bullet starts and runs a tween, whose steps call Fly to place the bullet; when the tween
 * completes, onBulletArrived is called and the bullet explodes. The effects go their own way:
 * PlayEffects and BreakAttack find them by attack type through EffectsOf.
 */
#include "game/roster/boss/MechaBossWeapon.h"

#include "engine/effects/ParticleSystem.h"
#include "game/battle/camera/MainCamera.h"
#include "game/roster/boss/Bullet.h"

namespace game {

using enum EnemyBossAttackType;

void MechaBossWeapon::Bind(Fields& fields) {
    fields.Required("bullet", bullet);
    fields.Required("shotPoint", shotPoint);
    fields.Required("bulletMoveDuration", bulletMoveDuration);
    fields.Required("comboEffects", comboEffects);
    fields.Required("continuingEffects", continuingEffects);
    fields.Required("chargeEffects", chargeEffects);
    fields.Required("counterEffects", counterEffects);
    fields.Required("fireBreatheEffects", fireBreatheEffects);
}

void MechaBossWeapon::Shot() {
    posFrom = shotPoint->Position();
    bullet->Shot(posFrom);
    tweenShot.onComplete = [this] {
        Call(onBulletArrived);
        bullet->Explosion();
    };
    // InQuart starts slowly: at half of bulletMoveDuration the bullet has covered 0.5^4 of its
    // way, about 6%.
    tweenShot.Play(Tween::Direction::FORWARD, bulletMoveDuration, Easing::InQuart);
}

void MechaBossWeapon::Fly(float v) {
    // Read again at each step, so the bullet still ends on the target when that moves during the
    // flight; posFrom stays as Shot left it.
    const Vec3 target = MainCamera::inst->projectileTarget().Position();
    bullet->Owner().SetPosition(Lerp(posFrom, target, v));
    bullet->Owner().LookAt(target);
}

void MechaBossWeapon::PlayEffects(EnemyBossAttackType attackType, bool state) {
    // A tail blow has no effects: EffectsOf gives null for it and the call does nothing.
    if (ParticleSystem* effects = EffectsOf(attackType)) {
        state ? effects->Play() : effects->Stop();
    }
}

void MechaBossWeapon::BreakAttack() {
    for (const EnemyBossAttackType attackType : {COMBO, CONTINUING, COUNTER, CHARGED_UNAVOIDABLE}) {
        PlayEffects(attackType, false);
    }
}

ParticleSystem* MechaBossWeapon::EffectsOf(EnemyBossAttackType attackType) const {
    switch (attackType) {
    case COMBO:
        return comboEffects;
    case CONTINUING:
        return continuingEffects;
    case CHARGED_UNAVOIDABLE:
        return chargeEffects;
    case COUNTER:
        return counterEffects;
    case FIRE_BREATH:
        return fireBreatheEffects;
    case TAIL_BLOW:
        break;
    }
    return nullptr;
}

} // namespace game
