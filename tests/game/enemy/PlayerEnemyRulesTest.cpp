/*
 * Pins down the formulas that shape a robot opponent: its skill, weapons, outfit, damage, health
 * and readiness to defend. Each rule is a function of its arguments, so the cases feed in levels,
 * rolls and curves directly and compare numbers. The values sit on and beside the points where a
 * rule changes, such as the last starter level or the end of a range, since that is where an edit
 * is likeliest to shift a result.
 */
#include <climits>

#include <gmock/gmock.h>

#include "game/enemy/opponent/PlayerEnemyRules.h"

namespace game {
namespace {

using enum PlayerEnemyWeaponType;
using engine::Curve;

TEST(PlayerEnemyRulesTest, HighLevelsBlendTowardsTheirOwnHardness) {
    // The blend runs from level 250 to 300, so 275 lies halfway: 0.2 + 0.5 * 0.6 = 0.5. Outside
    // that span the result stays flat, even at the largest int.
    for (const auto& [level, expected] :
         {std::pair{10, 0.2f}, {250, 0.2f}, {275, 0.5f}, {300, 0.8f}, {INT_MAX, 0.8f}}) {
        EXPECT_FLOAT_EQ(EffectiveHardness(0.2f, 0.8f, level), expected) << level;
    }
}

TEST(PlayerEnemyRulesTest, SkillAndCountsChangeCurvesAfterTheFirstLevels) {
    // Each curve is flat, so it gives the same value wherever it is read, and the results show
    // only which curves were chosen and how they were mixed. At 0.25 the mix is half easy and half
    // middle, (0.2 + 0.6) / 2 = 0.4.
    const SkillCurves skill{.starter = Curve({{0, 0.1f}, {1, 0.1f}}),
                            .easy = Curve({{0, 0.2f}, {1, 0.2f}}),
                            .middle = Curve({{0, 0.6f}, {1, 0.6f}}),
                            .hard = Curve({{0, 2}, {1, 2}})};
    EXPECT_FLOAT_EQ(skill.Skill(25, 1, 0.5f), 0.1f);
    EXPECT_FLOAT_EQ(skill.Skill(26, 0, 0.5f), 0.2f);
    EXPECT_FLOAT_EQ(skill.Skill(26, 0.25f, 0.5f), 0.4f);
    EXPECT_FLOAT_EQ(skill.Skill(26, 0.5f, 0.5f), 0.6f);
    EXPECT_FLOAT_EQ(skill.Skill(26, 1, 0.5f), 1) << "clamped";

    const RollCurves count{.starter = Curve({{0, 0}, {1, 0}}),
                           .noob = Curve({{0, 0.5f}, {1, 0.5f}}),
                           .pro = Curve({{0, 1}, {1, 1}})};
    EXPECT_EQ(CountOfTwo(count.Share(24, 24, 1, 0.5f)), 0);
    EXPECT_EQ(CountOfTwo(count.Share(25, 24, 0, 0.5f)), 1);
    EXPECT_EQ(CountOfTwo(count.Share(25, 24, 1, 0.5f)), 2);
    EXPECT_EQ(CountOfTwo(0.25f), 0) << "ties go to even";
    EXPECT_EQ(CountOfTwo(0.75f), 2);
}

TEST(PlayerEnemyRulesTest, OutfitsArePlacesInTheirLists) {
    EXPECT_EQ(OutfitPosition(0, 10), 0);
    // The roll is spread over the last index and not over the count, so a roll of 1 gives place 9
    // and stays inside a list of ten.
    EXPECT_EQ(OutfitPosition(1, 10), 9);
    EXPECT_EQ(OutfitPosition(0.5f, 10), 4);
    const Curve ramp = Curve::Linear({{0, 0.1f}, {1, 0.9f}});
    EXPECT_FLOAT_EQ(CustomOutfitChance(ramp, 1), 0.1f);
    EXPECT_FLOAT_EQ(CustomOutfitChance(ramp, 25), 0.9f);
}

TEST(PlayerEnemyRulesTest, TheSecondWeaponIsNeitherTheFirstNorTheBigSword) {
    // The search walks forward from the start and returns an index. With start 1 and first weapon
    // 0 it passes over the big sword at 1 and settles on 2.
    const std::vector kinds{GRIP, BIG_SWORD, SWORD, FIRE_AUTO};
    struct Case {
        int start;
        int notAs;
        int expected;
    };
    for (const Case& row : std::initializer_list<Case>{
             {1, -1, 1}, // The first may be anything.
             {1, 0, 2},
             {2, 2, 3},
             {3, 3, 0}, // It wraps.
             {0, 4, 0}, // A first weapon from off the list still rules the big sword out.
         }) {
        EXPECT_EQ(PickWeapon(kinds, row.start, row.notAs), row.expected) << row.start << " " << row.notAs;
    }
    const std::vector lonely{BIG_SWORD, SWORD};
    EXPECT_EQ(PickWeapon(lonely, 0, 1), -1) << "one round, then nothing";
    EXPECT_EQ(PickWeapon({}, 0, -1), -1);
}

TEST(PlayerEnemyRulesTest, ABlowTakesBetweenAQuarterAndHalfOfThePlayer) {
    struct Case {
        float oneStrike;
        float coef;
        bool bareFist;
        float expected;
    };
    // The coefficient softens the blow only a little, 0.25 to 0.23 at one half, while a bare fist
    // halves whatever comes out, 0.23 to 0.115.
    for (const Case& row : std::initializer_list<Case>{
             {0.4f, 1, false, 0.4f},
             {0.1f, 1, false, 0.25f}, // The player's blow counts as at least 0.25.
             {0.1f, 0.5f, false, 0.23f},
             {2, 1, false, 0.5f},
             {0.4f, 1, true, 0.2f},
             {0.1f, 0.5f, true, 0.115f},
         }) {
        EXPECT_FLOAT_EQ(TargetDamage(row.oneStrike, row.coef, 1, row.bareFist), row.expected)
            << row.oneStrike;
    }
}

TEST(PlayerEnemyRulesTest, HealthIsWorthAFewStrikesAndNoLessThanItsArmour) {
    // Throws if it is called, which proves that the ordinary cases use no extra random draw. The
    // return type has to be spelled out, because a body that only throws would be deduced as void.
    const auto neverDrawn = [](float, float) -> float { throw std::logic_error("drawn"); };
    const HealthRoll plain(0, 0);
    EXPECT_FLOAT_EQ(plain.lo, 0.25f);
    EXPECT_FLOAT_EQ(plain.hi, 0.56f);
    EXPECT_FLOAT_EQ(HealthRoll(1, 2).lo, 0.48f);

    // Level 30 with a roll in the middle grows 1 + 0.08 * 19; a strong player caps it.
    EXPECT_FLOAT_EQ(OpponentHealth(30, -3, 0.5f, plain, 0, 1, neverDrawn), 2.52f);
    // Health is the lesser of the growth by level and a number of the player's strikes. The lowest
    // roll allows three strikes, 3 * 0.5 = 1.5, and the highest five, 5 * 0.5 = 2.5.
    EXPECT_FLOAT_EQ(OpponentHealth(30, -3, plain.lo, plain, 0, 0.5f, neverDrawn), 1.5f) << "three strikes";
    EXPECT_FLOAT_EQ(OpponentHealth(30, -3, plain.hi, plain, 0, 0.5f, neverDrawn), 2.5f) << "five strikes";
    // A weak robot against a mighty player is worth 1.3 to 1.5 strikes.
    EXPECT_FLOAT_EQ(OpponentHealth(30, -3, 0.5f, plain, 0, 10, [](float a, float) { return a; }), 13);
    for (const auto& [armour, floor] : {std::pair{0, 1.0f}, {1, 1.1f}, {2, 1.2f}}) {
        EXPECT_FLOAT_EQ(OpponentHealth(1, -3, 0.5f, HealthRoll(0, armour), armour, 0.1f, neverDrawn), floor);
    }
    // The luckiest roll lifts the last level past what an int holds.
    EXPECT_GT(OpponentHealth(INT_MAX, -3, 1, plain, 0, 3e7f, neverDrawn), 1e8f);
    EXPECT_FLOAT_EQ(GetPlayerOneStrikeMultiplierMaxForHardness(-0.5f), 3);
    EXPECT_FLOAT_EQ(GetPlayerOneStrikeMultiplierMaxForHardness(7), 5);
}

TEST(PlayerEnemyRulesTest, ItDefendsMoreTheLongerThePlayerWindsUp) {
    EXPECT_EQ(DefendChance(0.09f, 0.9f), 0);
    EXPECT_EQ(DefendChance(0.1f, 0.9f), 0);
    // The chance rises in a straight line from 0.1 to the given 0.9: (0.5 - 0.1) / (0.9 - 0.1) =
    // 0.5.
    EXPECT_FLOAT_EQ(DefendChance(0.5f, 0.9f), 0.5f);
    EXPECT_EQ(DefendChance(0.9f, 0.9f), 1);
    EXPECT_EQ(DefendChance(3, 0.9f), 1);
}

} // namespace
} // namespace game
