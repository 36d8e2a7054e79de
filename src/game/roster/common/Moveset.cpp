/*
 * Binds the tables of an enemy's moves to their content fields and turns rolls of 0..1 into
 * choices. The act types bind the shared trigger, move and cues through Act::Bind, then add their
 * own fields. Both Pick and EvenPick rest on BandOf, which gives the index of the band that a roll
 * falls in.
 */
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

size_t BandOf(float roll, std::span<const float> ends, bool inclusive) {
    // Take a roll of 0.5 with ends 0.5 and 0.8. Inclusive, 0.5 > 0.5 fails and the band is 0;
    // otherwise 0.5 >= 0.5 holds, 0.5 >= 0.8 fails and the band is 1. A roll past the last end
    // gives ends.size().
    const auto past = [&](float end) { return inclusive ? roll > end : roll >= end; };
    return static_cast<size_t>(std::ranges::find_if_not(ends, past) - ends.begin());
}

void AttackOdds::Bind(Fields& fields) {
    fields.Optional("armed", armed);
    fields.Required("unarmed", unarmed);
    fields.Optional("inclusive", inclusive);
    fields.Optional("order", order);
    // Pick indexes `order` with a band of 0 to 2, so a shorter list would be read past its end.
    fields.Check(order.size() == 3, "the order names the three kinds of armed attack");
}

DamageType AttackOdds::Pick(float roll, bool allowWeapon) const {
    if (allowWeapon) {
        return order[BandOf(roll, std::array{armed.x, armed.y}, inclusive)];
    }
    return BandOf(roll, std::array{unarmed}, false) == 0 ? DamageType::SIMPLE : DamageType::HARD;
}

const std::string& EvenPick(float roll, const std::vector<std::string>& strikes) {
    std::vector<float> ends;
    // There is one end fewer than there are strikes: three give 1/3 and 2/3, so 0.5 picks
    // strikes[1]. A single strike gives no ends and is picked by any roll. The list must not be
    // empty, as strikes[0] would then be read.
    for (size_t band = 1; band < strikes.size(); ++band) {
        ends.push_back(static_cast<float>(band) / static_cast<float>(strikes.size()));
    }
    return strikes[BandOf(roll, ends, true)];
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
