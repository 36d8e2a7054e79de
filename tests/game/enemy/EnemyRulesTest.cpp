/*
 * Checks the arithmetic behind an enemy's growth, health, damage and choice of attack by calling
 * it with plain numbers, with no game running. A random draw is passed in as a function, so that
 * the results stay exact. The attack history is the one piece that keeps state, and each case
 * builds a fresh one.
 */
#include <climits>

#include <gmock/gmock.h>

#include "game/core/values/FightTypes.h"
#include "game/enemy/AttackHistory.h"
#include "game/enemy/EnemyScaling.h"

namespace game {
namespace {

TEST(EnemyRulesTest, GrowthIsASawTooth) {
    // Steps climb by one a level within a band of five and fall back by one where the next band
    // starts: 4 at level 5, then 3 at level 6.
    for (const auto& [level, steps] : {std::pair{1, 0}, {5, 4}, {6, 3}, {10, 7}, {11, 6}, {16, 9}}) {
        EXPECT_EQ(GrowthSteps(level), steps) << level;
    }
    EXPECT_EQ(HealthMultiplierForLevel(1), 0.8f);
}

TEST(EnemyRulesTest, AnEnemyFarAboveThePlayerIsABoss) {
    EXPECT_TRUE(IsBossLevel(16, 10));
    EXPECT_FALSE(IsBossLevel(15, 10));
    EXPECT_FALSE(IsBossLevel(124, 100));
    EXPECT_FALSE(IsBossLevel(INT_MAX, INT_MAX));
}

TEST(EnemyRulesTest, GearCapsEnemiesFromLevelSix) {
    PlayerStrength player{.level = 5, .oneStrikeDamage = 0.25f, .healthMax = 1, .armorDefense = 0.25f};
    EXPECT_EQ(CapDamageMultiplier(9, 0.5f, 0.4f, player), 9);
    player.level = 6;
    EXPECT_EQ(CapDamageMultiplier(9, 0.5f, 0.4f, player), 1);
    EXPECT_EQ(CapDamageMultiplier(1.5f, 0.5f, 0.4f, player), 1.5f) << "armour takes the edge off this one";

    int level = 21; // A multiplier of 2.
    // The level goes in by reference and comes back lowered along with the capped multiplier, so
    // it has to be set again before the next call.
    EXPECT_EQ(EstimateHealth(level, false, 1, player, [] { return 4.0f; }), 1);
    EXPECT_EQ(level, 10);
    level = 21;
    EXPECT_EQ(EstimateHealth(level, true, 1, player, [] { return 4.0f; }), 1);
    EXPECT_EQ(level, 4) << "halved to 5, which is capped again";
}

TEST(EnemyRulesTest, AnAttackChosenThreeTimesOfLateGivesWayToTheRarest) {
    using enum DamageType;
    const auto after = [](std::vector<DamageType> past, DamageType wanted, std::vector<DamageType> choices) {
        AttackHistory<DamageType> history;
        for (const DamageType kind : past) {
            history.Vary(kind, {});
        }
        return history.Vary(wanted, choices);
    };
    const std::vector armed{SIMPLE, HARD, PROJECTILE};
    EXPECT_EQ(after({HARD, HARD}, HARD, armed), HARD);
    EXPECT_EQ(after({HARD, HARD, HARD}, HARD, armed), SIMPLE);
    EXPECT_EQ(after({HARD, HARD, HARD, SIMPLE}, HARD, armed), PROJECTILE);
    EXPECT_EQ(after({SIMPLE, SIMPLE, SIMPLE, HARD, HARD, HARD}, SIMPLE, {SIMPLE, HARD}), SIMPLE);
    EXPECT_EQ(after({SIMPLE, SIMPLE, SIMPLE, HARD, HARD, HARD}, SIMPLE, armed), PROJECTILE);
    // The oldest HARD has dropped out of the six, which leaves two of it, one short of the three
    // that force a change.
    EXPECT_EQ(after({HARD, HARD, HARD, SIMPLE, SIMPLE, PROJECTILE, PROJECTILE}, HARD, armed), HARD)
        << "only six count";
}

} // namespace
} // namespace game
