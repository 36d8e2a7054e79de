/*
 * Runs a shot as a chain of tweens: Attack turns the body, Fire launches the projectile, and
 * TurnBack brings the body to its resting rotation. The projectile flies on a tween of its own and
 * deals the damage on arrival, while the end of the turn back completes the attack. Aiming and
 * turning back share rotAimFrom, so one is stopped before the other starts.
 */
#include "game/enemy/herd/SmallEnemyShooter.h"

#include "engine/effects/ParticleSystem.h"
#include "game/enemy/herd/SmallEnemiesHerd.h"

namespace game {
namespace {

constexpr float SHOT_TIME_PER_UNIT = 0.125f * 0.15f;

} // namespace

void SmallEnemyShooter::Bind(Fields& fields) {
    SmallEnemyAbstract::Bind(fields);
    fields.Required("barrelTransform", barrelTransform);
    fields.Required("projectile_go", projectileTransform);
    fields.Optional("shootTime", shootTime);
}

void SmallEnemyShooter::Init(EnemyModule* parentModule) {
    SmallEnemyAbstract::Init(parentModule);
    muzzleFX = &barrelTransform->Require<ParticleSystem>();
    projectileTransform->SetParent(&Herd().Owner());
    projectileTransform->SetActive(false);
    tweenAim.SetTime(shootTime);
    tweenAim.tweenEvents = {{[this] {
                                 if (attackPreparing) {
                                     OnAimAlmostDone();
                                 }
                             },
                             0.95f}};
    tweenAim.onComplete = [this] { Fire(); };
    tweenProjectile.onComplete = [this] {
        DealDamageToThePlayer();
        projectileTransform->SetActive(false);
    };
    tweenRestoreRot.onComplete = [this] {
        // Set by Fire and cleared for a broken aim, which turns back without completing an attack.
        if (turnBackCompletes) {
            OnAttackComplete();
        }
    };
}

void SmallEnemyShooter::Attack() {
    Animate(AttackParameter());
    OnAimStarted();
    rotAimFrom = Body().LocalRotation();
    // Both points are in the herd's space, as the rotation is applied to the body locally.
    rotAimTo = LookRotation(ToHerd(PLAYER_HEAD) - Body().LocalPosition());
    tweenRestoreRot.Break();
    tweenAim.Start();
}

void SmallEnemyShooter::Fire() {
    // The shot is now committed: CheckCancelAttack no longer breaks it.
    attackPreparing = false;
    muzzleFX->Play(WithChildren::YES);
    projPosFrom = barrelTransform->Position();
    projPosDiff = PLAYER_HEAD - projPosFrom;
    projectileTransform->SetActive(true);
    projectileTransform->SetPosition(projPosFrom);
    projectileTransform->LookAt(PLAYER_HEAD);
    // The flight time grows with the distance to keep the speed constant: 40 units take 0.75.
    tweenProjectile.SetTime(glm::length(projPosDiff) * SHOT_TIME_PER_UNIT);
    tweenProjectile.Start();
    PlayShotSound();
    // The body does not wait for the projectile, so the attack may complete before a long shot
    // lands.
    TurnBack(true);
}

void SmallEnemyShooter::TurnBack(bool completesAttack) {
    turnBackCompletes = completesAttack;
    rotAimFrom = Body().LocalRotation();
    tweenRestoreRot.Start();
}

void SmallEnemyShooter::OnAttackBroken() {
    if (tweenAim.IsActive()) {
        tweenAim.Break();
        TurnBack(false);
    }
    // Called even when no aim was running, so overrides must cope with having nothing to stop.
    OnAimBroken();
}

void SmallEnemyShooter::StopMoves() {
    tweenAppear.Break();
    tweenAim.Break();
    tweenRestoreRot.Break();
}

} // namespace game
