#include "game/roster/common/Moveset.h"

#include "engine/effects/ParticleSystem.h"
#include "game/enemy/weapons/EnemyProjectile.h"
#include "game/roster/common/StunSpin.h"
#include "game/roster/common/StunWobble.h"

namespace game {

void Act::Bind(Fields& fields) {
    fields.Optional("trigger", trigger);
    fields.Optional("move", move);
    fields.Optional("cues", cues);
}

void ArrivalAct::Bind(Fields& fields) {
    Act::Bind(fields);
    fields.Optional("landing", landing);
    fields.Optional("landingCue", landingCue);
}

void StrikeRow::Bind(Fields& fields) {
    Act::Bind(fields);
    fields.Required("kind", kind);
    fields.Required("windUp", windUp);
    fields.Optional("handed", handed);
    fields.Optional("keepsHand", keepsHand);
    fields.Optional("breakWindow", breakWindow);
    fields.Optional("aura", aura);
    fields.Optional("damage", damage);
    fields.Optional("alteredDamage", alteredDamage);
    fields.Optional("leastShare", leastShare);
    fields.Optional("firesWeapon", firesWeapon);
    fields.Optional("shot", shot);
    fields.Optional("flyTime", flyTime);
    fields.Required("pause", pause);
}

void AttackOdds::Bind(Fields& fields) {
    fields.Optional("armed", armed);
    fields.Required("unarmed", unarmed);
}

DamageType AttackOdds::Pick(float roll, bool allowWeapon) const {
    if (roll < (allowWeapon ? armed.x : unarmed)) {
        return DamageType::SIMPLE;
    }
    return allowWeapon && roll >= armed.y ? DamageType::PROJECTILE : DamageType::HARD;
}

void GuardAct::Bind(Fields& fields) {
    Act::Bind(fields);
    fields.Optional("dodge", isDodge);
    fields.Optional("eitherSide", eitherSide);
    fields.Optional("awayFromAim", awayFromAim);
    fields.Optional("flag", flag);
    fields.Optional("blocked", blockedTrigger);
    fields.Optional("end", endTrigger);
}

void PunchedAct::Bind(Fields& fields) {
    Act::Bind(fields);
    fields.Optional("recovery", recovery);
    fields.Optional("alwaysMoves", alwaysMoves);
    fields.Required("sound", sound);
    fields.Optional("projectileVolume", projectileVolume);
    fields.Optional("onPartLoss", onPartLoss);
    fields.Optional("leavesMarks", leavesMarks);
}

void StunAct::Bind(Fields& fields) {
    Act::Bind(fields);
    fields.Optional("flag", flag);
    fields.Optional("wobble", wobble);
    fields.Optional("hitsEndWobble", hitsEndWobble);
    fields.Optional("spin", spin);
}

void KnockOutAct::Bind(Fields& fields) {
    Act::Bind(fields);
    fields.Optional("sound", sound);
    fields.Optional("projectileVolume", projectileVolume);
    fields.Optional("mark", showsMark);
    fields.Optional("putsOut", putsOut);
}

} // namespace game
