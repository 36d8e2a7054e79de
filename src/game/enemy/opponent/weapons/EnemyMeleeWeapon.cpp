/*
 * Turns one release into a reload, a sound, a timed light trail and a blow that lands later. Fire
 * sets all of these going and returns, and StrikeCoroutine deals the damage after its wait. The
 * taunt shares the trail tween with Fire, but plays its own swings and deals nothing.
 */
#include "game/enemy/opponent/weapons/EnemyMeleeWeapon.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr float TRAIL_TIME = 1.3333f;
constexpr float TEASE_TRAIL_TIME = 2;
constexpr int TEASE_SWINGS = 3;
constexpr float TEASE_SWING_DELAY = 0.33f;

} // namespace

void EnemyMeleeWeapon::Bind(Fields& fields) {
    EnemyWeaponAbstract::Bind(fields);
    fields.Optional("sparksFX", sparksFX);
    fields.Optional("bladeSound", bladeSound);
    fields.Optional("teases", teases);
}

void EnemyMeleeWeapon::Init(Enemy& owner) {
    EnemyWeaponAbstract::Init(owner);
    // The tween moves nothing: it is the timer that puts the trails out.
    tweenTrails.onComplete = [this] { ShowTrails(false); };
}

void EnemyMeleeWeapon::Enable(bool handRight) {
    EnemyWeaponAbstract::Enable(handRight);
    ShowTrails(false);
}

void EnemyMeleeWeapon::Disable() {
    EnemyWeaponAbstract::Disable();
    tweenTrails.Break();
    ShowTrails(false);
}

void EnemyMeleeWeapon::Fire() {
    EnemyWeaponAbstract::Fire();
    if (sparksFX) {
        sparksFX->Play();
    }
    ShowTrails(true);
    tweenTrails.SetTime(TRAIL_TIME);
    tweenTrails.Start();
    StartRoutine(StrikeCoroutine());
    if (bladeSound) {
        SoundPlayer::inst()->PlayEnemyBladeWave();
    } else {
        SoundPlayer::inst()->PlaySwing(1);
    }
}

Routine EnemyMeleeWeapon::StrikeCoroutine() {
    co_await Seconds(meleeStrikeDelay);
    InflictDamageToPlayer();
}

bool EnemyMeleeWeapon::OnTease() {
    if (!teases) {
        return false;
    }
    ShowTrails(true);
    tweenTrails.SetTime(TEASE_TRAIL_TIME);
    tweenTrails.Start();
    StartRoutine(TeaseCoroutine());
    return true;
}

Routine EnemyMeleeWeapon::TeaseCoroutine() {
    // The swishes come at 0.33, 0.66 and 0.99 seconds, inside the 2 seconds of trail.
    for (int swing = 0; swing < TEASE_SWINGS; ++swing) {
        co_await Seconds(TEASE_SWING_DELAY);
        SoundPlayer::inst()->PlaySwing(1);
    }
}

void EnemyMeleeWeapon::ShowTrails(bool shown) {
    // Disable gets here when the weapon's node is already inactive, so the search has to take in
    // inactive nodes.
    for (TrailRenderer* trail : Owner().GetAllInChildren<TrailRenderer>(Search::INCLUDE_INACTIVE)) {
        trail->SetEnabled(shown);
    }
}

} // namespace game
