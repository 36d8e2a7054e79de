/*
 * Checks the damage arithmetic on plain values, without starting the game: how armour weakens a
 * hit while wearing away, and how timing and the kind of hit decide what a shield lets through.
 */
#include <gtest/gtest.h>

#include "game/player/damage/BlockRules.h"
#include "game/player/damage/Vitals.h"

namespace game {
namespace {

constexpr ArmourStats PLATE[] = {{.armor = 1, .defense = 0.2f}};

TEST(VitalsTest, ArmourProtectsLessAsItDrains) {
    Vitals vitals(1, PLATE);
    // Full armour takes 1.5 times its defense off the hit, 0.5 - 0.3. At half it takes 1.25 times,
    // 0.5 - 0.25, and once drained still half, 0.5 - 0.1. The second argument is a floor, which
    // lifts the last result from 0.4 to 0.45.
    EXPECT_FLOAT_EQ(vitals.ModulateDamageWithArmor(0.5f, 0.1f), 0.2f);
    EXPECT_FLOAT_EQ(vitals.ModulateDamageWithArmor(0.5f, 0.1f), 0.25f);
    EXPECT_FALSE(vitals.HasArmorLeft());
    EXPECT_FLOAT_EQ(vitals.ModulateDamageWithArmor(0.5f, 0.1f), 0.4f);
    EXPECT_FLOAT_EQ(vitals.ModulateDamageWithArmor(0.5f, 0.45f), 0.45f);
}

TEST(VitalsTest, NeitherAnOverAbsorbedHitNorAReviveMendsTheArmour) {
    Vitals vitals(1, PLATE);
    vitals.Hurt(vitals.ModulateDamageWithArmor(0.5f, 0));
    // A negative hit must not be subtracted from the wear, or it would refill the armour.
    vitals.ModulateDamageWithArmor(-0.3f, -0.1f);
    vitals.RestoreHealth();
    EXPECT_EQ(vitals.Health(), 1);
    EXPECT_EQ(vitals.ArmorPercent(), 0.5f);
}

TEST(VitalsTest, PiecesAddUpAndEachFillsHalfOfTheBar) {
    constexpr ArmourStats SET[] = {{1, 0.1f, 0.25f, 0.125f}, {1, 0.1f, 0.5f, 0.25f}};
    const Vitals both(1, SET);
    // The bonuses of the pieces are added to a base of 1: 1 + 0.25 + 0.5 here, and 1 + 0.125 +
    // 0.25 below.
    EXPECT_EQ(both.Health(), 1.75f);
    EXPECT_EQ(both.DamageMultiplier(), 1.375f);
    EXPECT_EQ(both.ShownArmorPercent(), 1);
    EXPECT_EQ(Vitals(1, PLATE).ShownArmorPercent(), 0.5f);
    EXPECT_EQ(Vitals(1, {}).ShownArmorPercent(), 0);
}

TEST(BlockRulesTest, TheDefaultShieldRewardsTiming) {
    using enum DamageType;
    const struct {
        DamageType kind;
        float amount;
        bool inWindow;
        bool stuns;
        bool breaks;
    } cases[] = {
        {SIMPLE, 0.25f, true, true, false},      {SIMPLE, 0.7f, false, false, false},
        {HARD, 0.7f, true, false, false},        {HARD, 0.76f, false, false, true},
        {PROJECTILE, 0.76f, false, false, true}, {ENEMY_PLAYER, 1, true, false, false},
        {DONT_ANIMATE, 1, false, false, false},
    };
    // With a defense of 0.3 a late simple hit loses all of it, 1 - 0.3, while a late hard one
    // loses four fifths, 1 - 0.24, and breaks the block.
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const GuardedHit hit = BlockWithDefaultShield(1, row.kind, row.inWindow, 0.3f);
        EXPECT_FLOAT_EQ(hit.amount, row.amount);
        EXPECT_EQ(hit.perfect, row.stuns);
        EXPECT_EQ(hit.breaksBlock, row.breaks);
    }
}

} // namespace
} // namespace game
