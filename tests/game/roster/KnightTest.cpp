/*
 * Checks the knight's damage, guard and return to rest, and the parts his definition must have.
 * The tests share the plain fixture: Fight sets the enemy, Part finds a part by name, and LossFrom
 * measures what a blow takes off.
 */
#include "RosterFixture.h"
#include "engine/base/FatalError.h"
#include "engine/data/Content.h"

namespace game {
namespace {

constexpr int KNIGHT = 7;
constexpr float FIRST_LEVEL = 0.8f;

using KnightTest = RosterFixture;

TEST_F(KnightTest, WithoutHisAxeHeHitsSofter) {
    Fight(KNIGHT);
    // At the first level this is 0.24 * 0.8 = 0.192. Without the axe it falls to seven tenths,
    // 0.1344, and the hard blow is twice that.
    EXPECT_NEAR(DamageOf(DamageType::SIMPLE), 0.24f * FIRST_LEVEL, 1e-5);
    TearOff(Part("axe"));
    EXPECT_NEAR(DamageOf(DamageType::SIMPLE), 0.168f * FIRST_LEVEL, 1e-5);
    EXPECT_NEAR(DamageOf(DamageType::HARD), 0.336f * FIRST_LEVEL, 1e-5);
}

TEST_F(KnightTest, HisBlockOutlastsHisHornsButNotHisShield) {
    Fight(KNIGHT, {.level = 5});
    const auto shareOfHitOn = [this](std::string_view name) {
        EnemyModule& part = Part(name);
        // Leaves the part 0.001 of health, so that the measured blow of 0.1 also tears it off. A
        // share of 0.4 means a loss of 0.04.
        Hit(part, part.Health() - 0.001f);
        part.Highlight(1);
        const float share = LossFrom(0.1f, false) / 0.1f;
        EXPECT_TRUE(part.IsTossed()) << name;
        return share;
    };
    ASSERT_TRUE(enemy->StartBlocking());
    EXPECT_NEAR(shareOfHitOn("horns"), 0.4f, 1e-4);
    EXPECT_TRUE(enemy->IsBlocking());
    EXPECT_NEAR(shareOfHitOn("shield"), 0.4f, 1e-4);
    EXPECT_FALSE(enemy->IsBlocking());

    ASSERT_TRUE(enemy->StartBlocking());
    // Without the shield the guard lets 0.065 of 0.1 through, against 0.04 before.
    EXPECT_NEAR(LossFrom(0.1f, false), 0.065f, 1e-5);
    EXPECT_NEAR(LossFrom(0.1f, true), 0.08f, 1e-5);
}

TEST_F(KnightTest, AHitInMidBlowTakesHimAndHisAxeBackToRest) {
    Fight(KNIGHT);
    const Node& axe = *enemy->Owner().FindDescendant("axeParent");
    const Vec3 rest = SignedAngles(axe.LocalAngles());
    enemy->Strike(DamageType::SIMPLE);
    driver.Wait(1.4f);
    EXPECT_GT(enemy->Owner().LocalPosition().z, 1);
    EXPECT_LT(glm::length(SignedAngles(axe.LocalAngles())), 1);

    enemy->DealDamage(0.01f, false, -1);
    driver.Wait(0.55f);
    EXPECT_LT(glm::length(enemy->Owner().LocalPosition()), 0.001f);
    EXPECT_LT(glm::distance(SignedAngles(axe.LocalAngles()), rest), 0.01f);
}

TEST_F(KnightTest, HisShieldAndAxeMustBeAmongHisParts) {
    driver.Boot();
    const std::pair<const char*, const char*> cases[] = {
        {"noShield", "[horns, plume, pauldronL, breastplate, axe]"},
        {"noAxe", "[shield, horns, plume, pauldronL, breastplate]"},
    };
    for (const auto& [name, parts] : cases) {
        const std::string file = fmt::format("test/{}", name);
        Content::Define(file,
                        fmt::format("use: roster/knight/enemy\nAngryBlackKnight: {{bodyParts: {}}}", parts));
        std::string error;
        try {
            // Should nothing be thrown, error stays empty and the check below fails.
            Scene::Instantiate(file);
        } catch (const FatalError& fault) {
            error = fault.what();
        }
        EXPECT_THAT(error, testing::HasSubstr("his shield and axe must be among his bodyParts")) << name;
    }
}

} // namespace
} // namespace game
