/*
 * Plays real fights against three enemies and checks what sets each apart: the worm's nest, burrow
 * and spit, the ghost's sidestep, flash and spin, and the flyer's lunge. A test starts a fight
 * through the fixture, gives the enemy an order or a hit, lets the driver run for a set time and
 * then reads positions, animation states, recorded calls or the player's health. The waits are
 * tuned to the length of the enemies' moves, so a change of timing there can fail a test here.
 */
#include "RosterFixture.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/player/aim/ObservableParent.h"
#include "game/ui/effects/WhiteScreenLightning.h"

namespace game {
namespace {

constexpr int WORM = 5;
constexpr int GHOST = 6;
constexpr int FLYER = 8;
// Scales the strikes' base damage in the expectations below, so a base of 0.35 is expected to cost
// 0.35 * 0.8 = 0.28.
constexpr float FIRST_LEVEL = 0.8f;

// The worm, the ghost and the flying monster, which dodge instead of blocking.
using CreaturesTest = RosterFixture;

TEST_F(CreaturesTest, TheNestFollowsTheWormAndTurnsOnlyAsItComesNearerOrGoesAway) {
    Fight(WORM);
    Node& nest = *Scene::Root().FindDescendant("nest");
    const float yaw = nest.LocalAngles().y;
    driver.TakeCalls();
    driver.Wait(2);
    EXPECT_EQ(nest.LocalAngles().y, yaw) << "it stands still, and so does its nest";
    EXPECT_EQ(CountCalls("worm_dirt"), 0);

    // A step sideways must carry the nest along without turning it or throwing up dirt; only the
    // later move along z does both.
    enemy->Owner().SetLocalPosition({1, 0, 0});
    driver.Step(1);
    EXPECT_NEAR(nest.Position().x, enemy->Owner().Position().x, 1e-5);
    EXPECT_EQ(nest.LocalAngles().y, yaw);
    EXPECT_EQ(CountCalls("worm_dirt"), 0);

    // Towards the player, who looks along +z at it.
    enemy->Owner().SetLocalPosition({1, 0, 0.4f});
    driver.Step(1);
    // Angles wrap at a full turn, so a plain difference could come out as 350 where -10 is meant.
    EXPECT_NEAR(SignedAngle(nest.LocalAngles().y - yaw), -10, 1e-3);
    EXPECT_NEAR(nest.Position().z, enemy->Owner().Position().z, 1e-5);
    EXPECT_EQ(nest.Position().y, 0);
    EXPECT_EQ(CountCalls("worm_dirt"), 1);

    enemy->DealDamage(100, false, -1);
    Play("until 放弃\n wait 0.5\n tap 放弃");
    AwaitState(GameStateType::PREPARE);
    // The reference was taken at the start, so this relies on the node outliving the fight, merely
    // switched off.
    EXPECT_FALSE(nest.IsActive());
}

TEST_F(CreaturesTest, TheWormComesUpAgainAfterItsBurrowAndTakesEveryHitMeanwhile) {
    Fight(WORM);
    driver.TakeCalls();
    EXPECT_TRUE(enemy->StartBlocking());
    driver.Step(2);
    EXPECT_EQ(State(), "dig");
    EXPECT_EQ(CountCalls("worm_digIn"), 1);
    // The burrow counts as the worm's block, yet the hit must cost its full 0.2.
    EXPECT_NEAR(LossFrom(0.2f, false), 0.2f, 1e-5);

    driver.Wait(1.2f);
    EXPECT_EQ(CountCalls("worm_digOut"), 0);
    driver.Wait(0.2f);
    EXPECT_EQ(CountCalls("worm_digOut"), 1);
}

TEST_F(CreaturesTest, ABrokenSpitNeitherHurtsNorFliesAndAWholeOneHurtsAtOnce) {
    Fight(WORM);
    driver.TakeCalls();
    PlayerController::inst->CalculateHealthArmorParams();
    enemy->Strike(DamageType::PROJECTILE);
    driver.Wait(0.3f);
    enemy->DealDamage(0.01f, false, -1);
    // Long enough for the spit to have landed had the hit at 0.3 seconds not broken it, and for
    // nothing of it to be left when the second strike is measured.
    driver.Wait(4);
    EXPECT_EQ(PlayerController::inst->getHealthPercent(), 1);
    EXPECT_EQ(CountCalls("worm_spit"), 0);
    EXPECT_FALSE(Bone("spitFX").Require<ParticleSystem>().IsAlive());

    EXPECT_NEAR(DamageOf(DamageType::PROJECTILE), 0.35f * FIRST_LEVEL, 1e-5);
}

class GhostDodgeTest : public CreaturesTest, public testing::WithParamInterface<std::pair<float, float>> {};

// The second value is the side it slips to: an aim at -15 degrees sends it to x = -2.5 with
// dodgeLeft, one at 15 to 2.5 with dodgeRight. The order to block is accepted, but the ghost never
// counts as blocking.
TEST_P(GhostDodgeTest, TheGhostSlipsAwayFromTheAim) {
    const auto [aimYaw, side] = GetParam();
    Fight(GHOST);
    ObservableParent::inst->Owner().SetLocalAngles({0, aimYaw, 0});
    EXPECT_TRUE(enemy->StartBlocking());
    EXPECT_FALSE(enemy->IsBlocking());
    driver.Wait(0.4f);
    EXPECT_NEAR(enemy->Owner().LocalPosition().x, side * 2.5f, 0.05f);
    EXPECT_EQ(State(), side < 0 ? "dodgeLeft" : "dodgeRight");
}

INSTANTIATE_TEST_SUITE_P(Aims, GhostDodgeTest,
                         testing::Values(std::pair{-15.0f, -1.0f}, std::pair{15.0f, 1.0f}));

TEST_F(CreaturesTest, TheGhostFlashesTheScreenWhenItTaunts) {
    Fight(GHOST);
    enemy->Tease();
    driver.Step(1);
    EXPECT_TRUE(WhiteScreenLightning::inst->Owner().IsActive());
    driver.Wait(1.2f);
    EXPECT_FALSE(WhiteScreenLightning::inst->Owner().IsActive());
}

TEST_F(CreaturesTest, AHitUnwindsTheGhostsSpinButNotItsStun) {
    Fight(GHOST).Stun();
    driver.Wait(0.6f);
    EXPECT_GT(std::abs(SignedAngle(Bone("rotator").LocalAngles().y)), 20);
    enemy->DealDamage(0.01f, false, -1);
    driver.Wait(0.55f);
    // Compared exactly, so the unwinding has to finish on zero and not just near it, while the
    // stun is still running.
    EXPECT_EQ(Bone("rotator").LocalAngles(), Vec3(0));
    EXPECT_TRUE(enemy->IsStunned());
}

// Each row: an enemy, whether it is altered, and the strikes that its own choice comes to.
class CreatureAttacksTest : public CreaturesTest,
                            public testing::WithParamInterface<std::tuple<int, bool, std::set<std::string>>> {
};

// The sets must match both ways: a strike it should not have fails the test, and so does one that
// never came. Hence the many turns: a strike with a one in four chance would be missed in about
// one run in a thousand.
TEST_P(CreatureAttacksTest, ItChoosesOnlyWhatItHas) {
    const auto& [id, altered, expected] = GetParam();
    Fight(id, {.altered = altered});
    std::set<std::string> seen;
    enemy->SetAllowBehaviour(true);
    for (int turn = 0; turn < 24; ++turn) {
        driver.WaitUntil([this] { return enemy->IsAttacking(); }, "an attack");
        driver.Step(2);
        seen.emplace(State());
        // A hit of zero damage costs no health, so the enemy lasts through all the turns.
        enemy->DealDamage(0, false, -1);
    }
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Roster, CreatureAttacksTest,
    testing::Values(std::tuple{WORM, false, std::set<std::string>{"bite", "biteStrong", "spit"}},
                    std::tuple{GHOST, true,
                               std::set<std::string>{"slashLeft", "slashRight", "spin", "throw"}},
                    std::tuple{FLYER, true, std::set<std::string>{"attack", "attackHard"}}));

// The pull back and the strike are separate: by 1.3 seconds the body is home again though the
// attack still runs, and by 1.5 the blow has hurt the player.
TEST_F(CreaturesTest, AHitTooLateToBreakTheFlyersLungePullsItBackWhileTheLungeGoesOn) {
    Fight(FLYER);
    PlayerController::inst->CalculateHealthArmorParams();
    enemy->Strike(DamageType::SIMPLE);
    driver.Wait(0.9f);
    EXPECT_GT(glm::length(enemy->Owner().LocalPosition()), 0.3f) << "it winds up";
    enemy->DealDamage(0.01f, false, -1);
    driver.Wait(0.4f);
    EXPECT_TRUE(enemy->IsAttacking());
    EXPECT_LT(glm::length(enemy->Owner().LocalPosition()), 0.01f);
    driver.Wait(0.2f);
    EXPECT_LT(PlayerController::inst->getHealthPercent(), 1);
}

TEST_F(CreaturesTest, TheFlyingMonstersBlowsHitHarderWhenItIsAltered) {
    Fight(FLYER, {.altered = true});
    // The altered flyer's blows come to 0.275 * 0.8 = 0.22 and 0.34 * 0.8 = 0.272.
    EXPECT_NEAR(DamageOf(DamageType::SIMPLE), 0.275f * FIRST_LEVEL, 1e-5);
    EXPECT_NEAR(DamageOf(DamageType::HARD), 0.34f * FIRST_LEVEL, 1e-5);
}

} // namespace
} // namespace game
