/*
 * Keeps what the weapons share: their numbers, their pose, and the `ready` flag, which a shot
 * clears and the end of its reload sets. Init ties the weapon to its enemy and has to come before
 * a blow, which reports to that enemy. SetDamageReload works out the damage that
 * InflictDamageToPlayer deals.
 */
#include "game/enemy/weapons/EnemyWeaponAbstract.h"

#include "game/enemy/Enemy.h"
#include "game/enemy/FightTarget.h"

namespace game {

void EnemyWeaponAbstract::Bind(Fields& fields) {
    fields.Optional("damage", damage);
    fields.Optional("minDamagePercent", minDamagePercent);
    fields.Optional("reloadTimeFrom", reloadTimeFrom);
    fields.Optional("reloadTimeTo", reloadTimeTo);
    fields.Optional("damageType", damageType);
    fields.Optional("weaponType", kind);
    fields.Optional("customAimTimeTotal", aimTimeTotal);
    fields.Optional("hidingHand", hidesHand);
    fields.Check(damage > 0, "a weapon must deal some damage");
}

void EnemyWeaponAbstract::Init(Enemy& owner) {
    enemy = &owner;
    // Kept before ParentTo moves the weapon, which applies this pose again under each new parent.
    poseStd = TransformValues(Owner());
    tweenReload.onComplete = [this] { ready = true; };
}

void EnemyWeaponAbstract::Enable(bool handRight) {
    Owner().SetActive(true);
    armedToHandRight = handRight;
    ready = true;
}

void EnemyWeaponAbstract::Disable() {
    Owner().SetActive(false);
}

void EnemyWeaponAbstract::ParentTo(Node& parent) {
    Owner().SetParent(&parent, false);
    poseStd.ApplyTo(Owner());
}

void EnemyWeaponAbstract::SetDamageReload(float damageMultiplier, float reloadTimePercent) {
    // Starts from the bound damage each time, so repeated calls do not compound: 20 at 1.5 gives
    // 30 however often it is set.
    damageCurr = damage * damageMultiplier;
    // Only the lower bound: a reload lasts between this and a second, or longer once it has been longer.
    tweenReload.timeMin = Lerp(reloadTimeFrom, reloadTimeTo, Clamp01(reloadTimePercent));
}

void EnemyWeaponAbstract::Fire() {
    ready = false;
    tweenReload.Start();
}

void EnemyWeaponAbstract::InflictDamageToPlayer() {
    // A damageCurr of 40 with a minDamagePercent of 0.25 passes 40 and 10.
    FightTarget::inst->DealDamage(damageCurr, damageCurr * minDamagePercent, damageType);
    enemy->OnAttackPerformed();
}

} // namespace game
