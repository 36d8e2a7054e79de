/*
 * Takes one round from waiting to flight to hidden, again for each burst; the tween's start delay
 * is the wait, and its end reports the hit to the gun.
 */
#include "game/enemy/opponent/weapons/MinigunBullet_Enemy.h"

#include "game/enemy/opponent/weapons/EnemyWeapon_Minigun.h"

namespace game {

void MinigunBullet_Enemy::Init(EnemyWeapon_Minigun& gun, float delay, Node& spawn, bool last) {
    minigun = &gun;
    spawnTransform = &spawn;
    startDelay = delay;
    lastBullet = last;
    Owner().SetParent(&spawn, false);
    tweenFly.onPrepared = [this] { Leave(); };
    tweenFly.onComplete = [this] {
        minigun->OnBulletHit(lastBullet);
        Disable();
    };
    Owner().SetActive(false);
}

void MinigunBullet_Enemy::Fire() {
    // The last flight left the round detached, so it goes back under the muzzle and follows it
    // while it waits.
    Owner().SetParent(spawnTransform, false);
    Owner().SetLocalPosition({Random::Range(-SPAWN_POS_RANGE, SPAWN_POS_RANGE),
                              Random::Range(-SPAWN_POS_RANGE, SPAWN_POS_RANGE), 0});
    Owner().SetLocalAngles(Vec3(0));
    Owner().SetLocalScale(Vec3(1));
    tweenFly.Start(startDelay);
}

// Its turn has come: it flies free of the muzzle.
void MinigunBullet_Enemy::Leave() {
    Owner().SetActive(true);
    Owner().SetParent(nullptr);
    // Read at departure, not in Fire, so the round starts from where the muzzle is by then.
    posFrom = Owner().Position();
    posDiff = Owner().Forward() * FLY_DISTANCE;
}

void MinigunBullet_Enemy::Disable() {
    tweenFly.Break();
    Owner().SetActive(false);
}

void MinigunBullet_Enemy::BreakFlyTween() {
    if (IsWaiting()) {
        Disable();
    }
}

} // namespace game
