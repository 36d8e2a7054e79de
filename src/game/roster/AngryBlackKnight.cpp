/*
 * Makes an opponent's attack and defence depend on two breakable parts. The overrides work out
 * damage, blocking and health from whether the axe and the shield are still there and from the
 * level. The projectile strike runs from a private row that is retimed at the start of each
 * strike, and each move of the body starts a matching turn of the axe's node.
 */
#include "game/roster/AngryBlackKnight.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/modules/EnemyModule.h"
#include "game/enemy/weapons/EnemyProjectile.h"

namespace game {
namespace {

constexpr float THIRD_LEVEL_HEALTH = 0.75f;
constexpr float BARE_HANDED_DAMAGE = 0.7f;
constexpr Color WHITE_BLINK{3.5f, 3.5f, 3.5f, 3.5f};

} // namespace

void AngryBlackKnight::Bind(Fields& fields) {
    RosterEnemy::Bind(fields);
    fields.Required("shield", shield);
    fields.Required("axe", axe);
    fields.Required("axeParentTansform", axeParentTansform);
    fields.Optional("weaponAxeRotSafe", weaponAxeRotSafe);
    fields.Check(HasRow("projectile"), "the knight needs a 'projectile'");
    // Else losing it would change nothing.
    fields.Check(IsBodyPart(shield) && IsBodyPart(axe), "his shield and axe must be among his bodyParts");
}

void AngryBlackKnight::Init() {
    RosterEnemy::Init();
    // Taken as a copy, because StartStrike rewrites its windUp and the row in the table should
    // keep its own.
    handShot = Row("projectile");
    // Black armour needs a brighter blink, and all the others share it.
    *colorWhiteBlink = WHITE_BLINK;
}

void AngryBlackKnight::Prepare(const FightSetup& setup) {
    // Read before the base Prepare, so that a call to getHealthTotal from there sees this fight's
    // level and not the last one's.
    thirdLevel = PlayerPrefsController::level == 1;
    RosterEnemy::Prepare(setup);
    if (thirdLevel) {
        health = getHealthTotal();
    }
    // A turn left over from an earlier fight would pull the axe out of its rest again.
    axeMover.Stop();
    axeParentTansform->SetLocalAngles(weaponAxeRotSafe);
}

float AngryBlackKnight::getHealthTotal() const {
    return currLevelHealthMultiplier * (thirdLevel && !altered ? THIRD_LEVEL_HEALTH : Variant().healthTotal);
}

const StrikeRow& AngryBlackKnight::RowFor(DamageType damageType) const {
    return damageType == DamageType::PROJECTILE ? handShot : RosterEnemy::RowFor(damageType);
}

float AngryBlackKnight::getDamageMultiplier() const {
    return Has(axe) ? 1 : BARE_HANDED_DAMAGE;
}

float AngryBlackKnight::GetBlockedDamageMultiplier(bool projectile) const {
    if (Has(shield)) {
        return projectile ? 0.6f : 0.4f;
    }
    return projectile ? 0.8f : 0.65f;
}

void AngryBlackKnight::StartStrike(const StrikeRow& row) {
    // When row is handShot itself this changes nothing, so a shot that follows a strike with a
    // windUp of 0.5 takes 0.5 too.
    handShot.windUp = row.windUp;
    RosterEnemy::StartStrike(row);
}

// The light blow squares the axe up in the hand. Every other move takes it back to rest.
void AngryBlackKnight::StartMove(const PoseMove& move, bool mirrored) {
    RosterEnemy::StartMove(move, mirrored);

    const std::optional<PoseMove>& lightBlow = Row("simple").move;
    PoseMove turn = {};
    // The move is compared by address, so an equal copy of the light blow's move would not count.
    // If "simple" has no move, the axe goes to rest every time.
    turn.turnTo = lightBlow && &move == &*lightBlow ? Vec3(0) : weaponAxeRotSafe;
    turn.time = move.time;
    turn.curve = move.curve;
    axeMover.Start(*axeParentTansform, turn);
}

} // namespace game
