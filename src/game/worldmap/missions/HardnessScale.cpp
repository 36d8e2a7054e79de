/*
 * Reduces a matchup to three ratios, passes each through its own curve and blends the results into
 * one hardness, which ColorsAt then looks up in three gradients. Bind has to fill the curves and
 * gradients first.
 */
#include "game/worldmap/missions/HardnessScale.h"

namespace game {
namespace {

constexpr float LEAST_DAMAGE = 0.1f;
constexpr float MOST_SHIELDS_PER_HIT = 12.5f;
constexpr float HEALTH_WEIGHT = 0.7f;
constexpr float SHIELD_WEIGHT = 0.3f;

// At most `limit`, which is also the answer for a player without a shield.
float Ratio(float amount, float whole, float limit) {
    return whole > 0 ? std::min(amount / whole, limit) : limit;
}

} // namespace

void HardnessScale::Colors::Bind(Fields& fields) {
    fields.Required("mask", mask);
    fields.Required("background", background);
    fields.Required("ring", ring);
}

void HardnessScale::Bind(Fields& fields) {
    fields.Required("playerDmgToEnemyHpHardnessCurve", playerDmgToEnemyHpHardnessCurve);
    fields.Required("enemyDmgToPlayerHpHardnessCurve", enemyDmgToPlayerHpHardnessCurve);
    fields.Required("enemyDmgToPlayerShieldHardnessCurve", enemyDmgToPlayerShieldHardnessCurve);
    fields.Required("missionPointerGradientMask", missionPointerGradientMask);
    fields.Required("missionPointerGradientBg", missionPointerGradientBg);
    fields.Required("missionPointerGradientRing", missionPointerGradientRing);
}

float HardnessScale::Estimate(const Matchup& matchup) const {
    // A strike of 30 against 120 health gives 0.25; one that kills outright gives 1.
    const float dealt = Ratio(matchup.playerStrike, matchup.enemyHealth, 1);
    // Armour never cancels a hit entirely: damage 5 against armour 8 still counts as 0.1.
    const float wound = std::max(matchup.enemyDamage - matchup.playerArmour, LEAST_DAMAGE);
    const float taken = Ratio(wound, matchup.playerHealth, 1);
    // Uses the damage before armour. Damage 50 on a shield of 2 would be 25 and is cut to 12.5.
    const float blocked = Ratio(matchup.enemyDamage, matchup.playerShield, MOST_SHIELDS_PER_HIT);
    // The weights 1, 0.7 and 0.3 add up to 2, so halving gives a weighted mean that stays within
    // the curves' own range.
    return (playerDmgToEnemyHpHardnessCurve.Evaluate(dealt) +
            HEALTH_WEIGHT * enemyDmgToPlayerHpHardnessCurve.Evaluate(taken) +
            SHIELD_WEIGHT * enemyDmgToPlayerShieldHardnessCurve.Evaluate(blocked)) /
           2;
}

HardnessScale::Colors HardnessScale::ColorsAt(float hardness) const {
    return {missionPointerGradientMask.Evaluate(hardness), missionPointerGradientBg.Evaluate(hardness),
            missionPointerGradientRing.Evaluate(hardness)};
}

} // namespace game
