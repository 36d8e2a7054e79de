/*
 * Fits a boxing opponent's strikes to the arms it has left and makes level 1 easier. Prepare reads
 * the level into a flag, which health, break window, pause and blocking then follow. RowFor swaps
 * a strike that needs a missing arm for one that does not.
 */
#include "game/roster/AngryRobot1.h"

#include "game/enemy/modules/EnemyModule.h"
#include "game/player/aim/ObservableParent.h"
#include "game/roster/common/Beginners.h"

namespace game {
namespace {

constexpr float FIRST_LEVEL_HEALTH = 0.3f;
constexpr float FIRST_LEVEL_BREAK_WINDOW = 0.85f;
constexpr float FIRST_LEVEL_EXTRA_PAUSE = 0.75f;

} // namespace

void AngryRobot1::Bind(Fields& fields) {
    RosterEnemy::Bind(fields);
    fields.Check(leftHand && rightHand && HasRow("headPunch"),
                 "the robot needs both hands and a 'headPunch'");
}

void AngryRobot1::Prepare(const FightSetup& setup) {
    firstLevel = PlayerPrefsController::level == 1;
    RosterEnemy::Prepare(setup);
    if (firstLevel) {
        health = getHealthTotal();
    }
}

float AngryRobot1::getHealthTotal() const {
    return firstLevel ? FIRST_LEVEL_HEALTH : currLevelHealthMultiplier * Variant().healthTotal;
}

DamageType AngryRobot1::Remap(DamageType chosen) const {
    return SpareBeginners(chosen);
}

const StrikeRow& AngryRobot1::RowFor(DamageType damageType) const {
    // A shot needs only the right arm. Any other choice with an arm missing becomes "simple" if
    // the left is there, and "headPunch" if it is not.
    if (HandsLeft() == 2 || (damageType == DamageType::PROJECTILE && Has(rightHand))) {
        return RosterEnemy::RowFor(damageType);
    }
    return Row(Has(leftHand) ? "simple" : "headPunch");
}

float AngryRobot1::BreakWindow(const StrikeRow& row) const {
    return firstLevel ? FIRST_LEVEL_BREAK_WINDOW : RosterEnemy::BreakWindow(row);
}

float AngryRobot1::PauseAfter(const StrikeRow& row) const {
    // On level 1 a row with a pause of 1 gives 1.75, unless it fires the weapon.
    return row.pause + (firstLevel && !row.firesWeapon ? FIRST_LEVEL_EXTRA_PAUSE : 0);
}

void AngryRobot1::Flinch() {
    const bool facedLeft = ObservableParent::inst->isFacedToLeft();
    Trigger(facedLeft ? "punchedLeft" : "punchedRight");
}

} // namespace game
