/*
 * Fits strikes and damage to the claws and the sting that are left. Remap turns the chosen strike
 * into one that the remaining parts allow, and getDamageMultiplier looks up their number in a
 * table.
 */
#include "game/roster/AngryScorpion.h"

#include "game/enemy/modules/EnemyModule.h"

namespace game {
namespace {

// By the claws and sting left: none, one, two, all three.
constexpr std::array DAMAGE_BY_PARTS_LEFT{0.5f, 0.667f, 0.833f, 1.0f};

} // namespace

void AngryScorpion::Bind(Fields& fields) {
    RosterEnemy::Bind(fields);
    fields.Required("sting", sting);
    fields.Check(leftHand && rightHand && HasRow("projectile"),
                 "the scorpion needs both claws and a 'projectile'");
    const auto listed = [this](const Ref<EnemyModule>& part) {
        return std::ranges::count(bodyParts, part) == 1;
    };
    fields.Check(listed(sting) && listed(leftHand) && listed(rightHand),
                 "the claws and the sting must be among the body parts");
}

DamageType AngryScorpion::Remap(DamageType chosen) const {
    if (chosen == DamageType::HARD && !Has(sting)) {
        chosen = DamageType::SIMPLE;
    }
    // The sting is dealt with first, so a HARD without it arrives here as SIMPLE, and with no
    // claws either it ends as PROJECTILE.
    if (chosen == DamageType::PROJECTILE || HandsLeft() == 2) {
        return chosen;
    }
    return HandsLeft() == 0 ? DamageType::PROJECTILE : DamageType::SIMPLE;
}

float AngryScorpion::getDamageMultiplier() const {
    return DAMAGE_BY_PARTS_LEFT.at(HandsLeft() + (Has(sting) ? 1 : 0));
}

} // namespace game
