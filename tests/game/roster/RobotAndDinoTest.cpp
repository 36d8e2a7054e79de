/*
 * Checks the two enemies of the first lessons, the robot and the dinosaur: their scripted
 * appearance, blocking, interrupted strikes, lost parts, the rocket and the teeth. Most tests
 * start a fight through the fixture and act on its enemy pointer, with time moving only when the
 * driver steps or waits. Those that only prepare an enemy boot the game first and call Disable
 * between preparations.
 */
#include "RosterFixture.h"
#include "engine/animation/Animator.h"
#include "game/enemy/weapons/EnemyWeaponRocket.h"

namespace game {
namespace {

constexpr int ROBOT = 0;
constexpr int DINO = 1;

class RobotAndDinoTest : public RosterFixture {
protected:
    std::string MoveFor(DamageType kind) {
        // The state is read two frames after the strike, when the animator has had time to take up
        // the move.
        enemy->Strike(kind);
        driver.Step(2);
        return State();
    }

    // Shown in their jaws, whether or not the dinosaur is on stage.
    int TeethLeft() const {
        int count = 0;
        // Inactive nodes are visited and only a tooth's own flag is read, so a hidden parent does
        // not lower the count.
        enemy->Owner().Visit(Search::INCLUDE_INACTIVE, [&](const Node& node) {
            const bool isTooth = node.Name().starts_with("upper") || node.Name().starts_with("lower");
            count += isTooth && node.IsActiveSelf() ? 1 : 0;
        });
        return count;
    }
};

TEST_F(RobotAndDinoTest, TheLessonsBringAWeakRobotAndThenAWeakDinosaur) {
    for (const auto& [level, id, health] : {std::tuple{1, ROBOT, 0.3f}, {2, DINO, 0.4f}}) {
        // The preferences are written before the boot that reads them, and Reopen closes each
        // round so that the next one boots afresh.
        Preferences::SetInt("s_id008", level);
        Preferences::SetInt("enm_3814", -1);
        driver.Boot();
        Enemy& scripted = *EnemyController::inst->enemyCurr();
        EXPECT_EQ(scripted.id(), id);
        EXPECT_EQ(scripted.getHealthTotal(), health);
        EXPECT_EQ(scripted.StartBlocking(), id == DINO);
        driver.Reopen();
    }
    Preferences::SetInt("enm_3814", 77);
    driver.Boot();
    EXPECT_EQ(EnemyController::inst->enemyCurr()->id(), ROBOT) << "in place of an enemy that does not exist";
}

TEST_F(RobotAndDinoTest, OnlyALongWindUpIsBlocked) {
    Fight(ROBOT, {.level = 11}).SetAllowBehaviour(true);
    const auto blocksWithin = [this](float seconds) {
        // Gives up after the given seconds at 60 frames each and stops early at the first block.
        for (int frame = 0; frame < seconds * 60 && !enemy->IsBlocking(); ++frame) {
            // Each strike is called off, so that the player is never knocked out of the wind-up.
            if (enemy->IsAttacking()) {
                enemy->DealDamage(0, false, -1);
            }
            driver.Step();
        }
        return enemy->IsBlocking();
    };
    EXPECT_FALSE(blocksWithin(30));
    // From here the attack button stays held, which is the long wind-up; the same thirty seconds
    // without it brought no block.
    driver.Press("attackRight");
    EXPECT_TRUE(blocksWithin(30));
}

TEST_F(RobotAndDinoTest, OnlyAnEarlyHitBreaksAStrike) {
    Fight(ROBOT);
    // Each pair is the moment of the hit and the health the strike still costs: a hit at 0.6
    // seconds cancels it, one at 0.8 comes too late and 0.2 is lost.
    for (const auto& [delay, damage] : {std::pair{0.6f, 0.0f}, {0.8f, 0.2f}}) {
        PlayerController::inst->CalculateHealthArmorParams();
        enemy->Strike(DamageType::SIMPLE);
        driver.Wait(delay);
        enemy->DealDamage(0.01f, false, -1);
        driver.Wait(3);
        EXPECT_NEAR(1 - PlayerController::inst->health(), damage, 1e-5) << delay;
    }
}

TEST_F(RobotAndDinoTest, TheSparringRobotCanBeInterruptedForLonger) {
    Preferences::SetInt("s_id008", 1);
    driver.Boot();
    Play(
        "wait 3\n tap 开始\n until 闪避\n wait 1.5\n tap dodgeLeft\n wait 2\n"
        "press attackRight\n drag 20 0\n wait 1\n release\n wait 0.5");
    enemy = EnemyController::inst->enemyCurr();
    ASSERT_EQ(enemy->id(), ROBOT);
    enemy->SetAllowBehaviour(false);
    driver.WaitUntil([this] { return !enemy->IsAttacking(); }, "the end of its attack");
    driver.Wait(3);

    PlayerController::inst->CalculateHealthArmorParams();
    enemy->Strike(DamageType::SIMPLE);
    // In an ordinary fight a hit at this moment is too late to stop the strike; here it must still
    // break it.
    driver.Wait(0.8f);
    enemy->DealDamage(0.01f, false, -1);
    driver.Wait(3);
    EXPECT_EQ(PlayerController::inst->getHealthPercent(), 1) << "a strike of the lesson breaks until 0.85 s";
}

TEST_F(RobotAndDinoTest, AStunnedEnemyTakesDoubleUnlessTheCriticalIsMore) {
    Fight(ROBOT);
    EnemyController::inst->Stun();
    // The larger of twice the damage and the critical counts. A blow of 0.1 doubles to 0.2, so a
    // critical of 0.15 changes nothing, while one of 0.25 replaces it.
    for (const auto& [crit, loss] : {std::pair{-1.0f, 0.2f}, {0.15f, 0.2f}, {0.25f, 0.25f}}) {
        EXPECT_NEAR(LossFrom(0.1f, false, crit), loss, 1e-5) << crit;
    }
}

TEST_F(RobotAndDinoTest, EachLostArmTakesAttacksAndGuardAway) {
    Fight(ROBOT);
    ASSERT_TRUE(enemy->StartBlocking());
    // With both arms up, half of the blow gets through; with one forearm gone, three quarters do,
    // 0.075 of 0.1.
    EXPECT_NEAR(LossFrom(0.1f, false), 0.05f, 1e-5);
    EXPECT_NEAR(LossFrom(0.01f, true, 0.1f), 0.075f, 1e-5) << "a critical shot";

    TearOff(Part("forearmL"));
    EXPECT_NEAR(LossFrom(0.1f, false), 0.075f, 1e-5);
    enemy->EndBlocking();
    driver.Wait(1);
    EXPECT_EQ(MoveFor(DamageType::HARD), "punchHead");
    EXPECT_EQ(MoveFor(DamageType::PROJECTILE), "fire");

    const Node& gun = *enemy->Owner().FindDescendant("weapon");
    TearOff(Part("forearmR"));
    EXPECT_FALSE(gun.IsActive());
    // The gun went with the right forearm, so a projectile attack falls back to the head punch.
    EXPECT_EQ(MoveFor(DamageType::PROJECTILE), "punchHead");
    EXPECT_FALSE(enemy->StartBlocking());
}

// Each rocket grows into place from nothing, and one that is fired before it has done so leaves as it is.
TEST_F(RobotAndDinoTest, ARocketFiredWhileItGrowsIntoPlaceLeavesFromWhereItIs) {
    Fight(DINO);
    auto& launcher = enemy->Owner().FindDescendant("weapon")->Require<EnemyWeaponRocket>();
    const Node& rocket = *launcher.Owner().FindDescendant("rocket");
    const float fullSize = rocket.WorldScale().x;
    launcher.Fire();
    driver.Wait(0.25f);
    EXPECT_LT(rocket.WorldScale().x, 0.25f * fullSize) << "the next one begins as nothing";
    driver.Wait(0.3f);
    const float grown = rocket.WorldScale().x;
    const Vec3 place = rocket.Position();
    // The rocket must be caught half grown, or the second shot would not test anything; hence the
    // bounds on both sides.
    ASSERT_GT(grown, 0.2f * fullSize);
    ASSERT_LT(grown, 0.9f * fullSize);

    // It flies straight, so the line of its first two frames leads back to where it was.
    launcher.Fire();
    const Vec3 first = rocket.Position();
    driver.Step();
    EXPECT_NEAR(rocket.WorldScale().x, grown, 0.01f * fullSize);
    const Vec3 along = glm::normalize(rocket.Position() - first);
    const Vec3 fromPlace = first - place;
    // Taking away the part of the offset that runs along the flight leaves its distance from the
    // flight line. An offset of (0, 0.02, 3) with a flight along z leaves 0.02, which would fail.
    EXPECT_LT(glm::length(fromPlace - glm::dot(fromPlace, along) * along), 0.01f);
    driver.Wait(0.25f);
    EXPECT_LT(rocket.WorldScale().x, 0.25f * fullSize);
}

TEST_F(RobotAndDinoTest, TeethFallOneByOneUntilOneIsLeft) {
    Fight(DINO);
    EnemyModule& teeth = Part("teeth");
    EXPECT_EQ(TeethLeft(), 14);
    EXPECT_EQ(Hit(teeth, teeth.Health() * 0.45f), HitMode::CHIPPED);
    // With 55% of the health left, 14 teeth would come to 7.7, and 8 are expected to stand.
    EXPECT_EQ(TeethLeft(), 8);
    EXPECT_EQ(Hit(teeth, 100), HitMode::SNAPPED);
    EXPECT_EQ(TeethLeft(), 1);
    EXPECT_EQ(Hit(teeth, 100), HitMode::MISSED);
}

TEST_F(RobotAndDinoTest, AWeakenedDinosaurKeepsItsLastToothToo) {
    driver.Boot();
    enemy = &EnemyController::inst->GetEnemyByID(DINO);
    EnemyModule& teeth = Part("teeth");
    // Half of the teeth are gone from the start; the one that stays must not be among them.
    for (int fight = 0; fight < 8; ++fight) {
        EnemyController::inst->PrepareForPlanetMission(*enemy, {.isWeaken = true});
        EXPECT_EQ(TeethLeft(), 7);
        TearOff(teeth);
        EXPECT_EQ(TeethLeft(), 1);
        EnemyController::inst->Disable();
    }
}

TEST_F(RobotAndDinoTest, ACoreGoesToOneWornPartAndMakesItTougher) {
    driver.Boot();
    Enemy& dino = EnemyController::inst->GetEnemyByID(DINO);
    for (int i = 0; i < 30; ++i) {
        EnemyController::inst->PrepareForPlanetMission(dino, {.isWeaken = true, .isCoreBoosted = true});
        std::vector<std::string> carriers;
        for (const Ref<EnemyModule>& part : dino.BodyParts()) {
            if (part->IsCoreBoosted()) {
                carriers.push_back(
                    fmt::format("{} {:.3}", part->Owner().Name(), part->Health() / dino.getHealthTotal()));
            }
        }
        // ElementsAre with a single matcher demands exactly one carrier. Two spellings are
        // accepted where the share lies at the edge of rounding to three digits.
        EXPECT_THAT(carriers, testing::ElementsAre(testing::AnyOf("noseShell 0.612", "noseShell 0.613",
                                                                  "hornL 0.35", "hornR 0.35",
                                                                  "breastplate 0.787", "breastplate 0.788")));
        EnemyController::inst->Disable();
    }
}

TEST_F(RobotAndDinoTest, AWeakenedEnemyHasALongerBarButOnlyHalfOfIt) {
    Fight(ROBOT, {.level = 11, .isWeaken = true});
    EXPECT_EQ(enemy->getHealthPercent(), 0.5f);
    // The bar is 1.4 times as long, so the total lies between 2.1 and 2.38, of which half is
    // filled.
    EXPECT_THAT(enemy->getHealthTotal() / 1.4f, testing::AllOf(testing::Ge(1.5f), testing::Le(1.7f)));
    EXPECT_TRUE(enemy->playGong()) << "six levels above the player";
}

} // namespace
} // namespace game
