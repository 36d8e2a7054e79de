/*
 * Checks enemies that use a left and a right hand: which attacks, blocks and shots remain when
 * hands are torn off, and how the same robots arrive, spin, wobble and go out. Most tests start a
 * real fight and read the animator's state, the player's loss or the log of sounds. Two instead
 * define a variant of an enemy in the content, instantiate it and call Init and Prepare
 * themselves, so they also have to destroy it.
 */
#include "RosterFixture.h"
#include "engine/animation/Animator.h"
#include "engine/data/Content.h"
#include "engine/effects/ParticleSystem.h"
#include "game/roster/AngryTankerRobot.h"

namespace game {
namespace {

constexpr int TANKER = 2;
constexpr int GOLEM = 9;
constexpr int GALAXY = 12;
constexpr int TROOPER = 13;
constexpr float FIRST_LEVEL = 0.8f;

using TwoHandedEnemyTest = RosterFixture;

TEST_F(TwoHandedEnemyTest, TheTankerFightsOnWithWhatHandsItHas) {
    Fight(TANKER);
    TearOff(Part("forearmL"));
    // A set keeps its names sorted, so ElementsAre has to list them alphabetically. With the left
    // forearm gone, nothing may come from the left.
    EXPECT_THAT(AttacksChosen(), testing::ElementsAre("fireRight", "punchRight"));
    EXPECT_TRUE(enemy->StartBlocking());

    // The hit that takes the last hand is still softened, but ends the block.
    Part("forearmR").Highlight(1);
    // The block takes a quarter off, 0.5 * 0.75 = 0.375, even though this very hit breaks the
    // highlighted forearm that was blocking.
    EXPECT_NEAR(LossFrom(0.5f, false), 0.375f, 1e-5);
    EXPECT_FALSE(enemy->IsBlocking());
    EXPECT_FALSE(enemy->StartBlocking());
    // With no hands left it punches from both sides again, but fires no more.
    EXPECT_THAT(AttacksChosen(), testing::ElementsAre("punchLeft", "punchRight"));
}

TEST_F(TwoHandedEnemyTest, TheGolemThrowsOneFireballForEachHand) {
    Fight(GOLEM);
    // Each fireball is worth 0.25 before the level's factor: two cost 0.5 * 0.8 = 0.4, one costs
    // 0.2. With no hands the strike must cost exactly nothing.
    EXPECT_NEAR(DamageOf(DamageType::PROJECTILE), 0.5f * FIRST_LEVEL, 1e-5);
    TearOff(Part("handL"));
    EXPECT_NEAR(DamageOf(DamageType::PROJECTILE), 0.25f * FIRST_LEVEL, 1e-5);
    TearOff(Part("handR"));
    EXPECT_EQ(DamageOf(DamageType::PROJECTILE), 0);
    EXPECT_THAT(AttacksChosen(), testing::ElementsAre("spit"));
}

// The core then goes to no part, rather than the search going round for ever.
TEST_F(TwoHandedEnemyTest, ACoreBoostedFightWithNoPartToCarryTheCoreStillBegins) {
    driver.Boot();
    // Takes over the tanker and marks its blade and, through the wildcard, both forearms as unfit
    // for the core, which leaves no part to choose.
    Content::Define("test/tanker", R"(
use: roster/tanker/enemy
override:
  blade: {EnemyModule: {goodForCoreBoosting: false}}
  forearm*: {EnemyModule: {goodForCoreBoosting: false}}
)");
    Node& node = Scene::Instantiate("test/tanker");
    auto& tanker = node.Require<AngryTankerRobot>();
    tanker.Init();
    // Would not return if the search for a part went on until it found one, so getting past this
    // line is half of the test.
    tanker.Prepare({.isCoreBoosted = true});
    EXPECT_TRUE(std::ranges::none_of(tanker.BodyParts(),
                                     [](const Ref<EnemyModule>& part) { return part->IsCoreBoosted(); }));
    node.DestroyNow();
}

// The first four fields are pasted into a content definition, so they must be spelled as the
// content spells them.
struct SixthPart {
    const char* file;
    const char* component;
    const char* switchName;
    bool on;
    const char* part;
    const char* taunt; // As it is logged.
};

void PrintTo(const SixthPart& robot, std::ostream* out) {
    *out << robot.file << " " << robot.switchName << " " << robot.on;
}

class SixthPartTest : public TwoHandedEnemyTest, public testing::WithParamInterface<SixthPart> {};

// The sixth part is worn only by a robot that says so; the trooper's taunt is pitched down only for the
// soldier.
TEST_P(SixthPartTest, IsWornOnlyWhenSwitchedOn) {
    const SixthPart& robot = GetParam();
    driver.Boot();
    // Doubled braces stand for literal ones, so the second line reads, for example,
    // "AngryTrooperRobot: {soldierRobot: true}". The switch is written out in both cases, so the
    // result does not hang on its default.
    Content::Define("test/robot", fmt::format("use: {}\n{}: {{{}: {}}}\n", robot.file, robot.component,
                                              robot.switchName, robot.on));
    Node& node = Scene::Instantiate("test/robot");
    auto& robotEnemy = node.Require<Enemy>();
    robotEnemy.Init();
    robotEnemy.Prepare({});
    // Empties the log, so that the single taunt counted below must come from the arrival.
    driver.TakeCalls();
    robotEnemy.Arrive();
    driver.Wait(1.5f);
    EXPECT_EQ(node.FindDescendant(robot.part)->IsActive(), robot.on);
    EXPECT_EQ(CountCalls(robot.taunt), 1);
    node.DestroyNow();
}

INSTANTIATE_TEST_SUITE_P(
    Roster, SixthPartTest,
    testing::Values(SixthPart{"roster/trooper/enemy", "AngryTrooperRobot", "soldierRobot", true, "helmet",
                              "sound trooper_taunt volume 1.25 pitch 0.7"},
                    SixthPart{"roster/trooper/enemy", "AngryTrooperRobot", "soldierRobot", false, "helmet",
                              "sound trooper_taunt volume 1.25 pitch 1"},
                    SixthPart{"roster/galaxy/enemy", "AngryGalaxyRobot", "galaxyRobot", true, "crest",
                              "sound galaxy_taunt volume 1 pitch 0.9"},
                    SixthPart{"roster/galaxy/enemy", "AngryGalaxyRobot", "galaxyRobot", false, "crest",
                              "sound galaxy_taunt volume 1 pitch 0.9"}),
    [](const auto& info) {
        return fmt::format("{}{}", info.param.switchName, info.param.on ? "On" : "Off");
    });

// A hit that breaks the spin drops its first swing, which is still to come, but not the second.
TEST_F(TwoHandedEnemyTest, TheGolemsSpinSwingsTwiceAndOnceWhenBroken) {
    Fight(GOLEM);
    // Both rounds use the same golem, so the broken spin also has to follow cleanly on a whole
    // one.
    for (const auto& [broken, swings] : {std::pair{false, 2}, std::pair{true, 1}}) {
        driver.TakeCalls();
        enemy->Strike(DamageType::HARD);
        if (broken) {
            // No step passes between the strike and this hit, so neither swing has sounded yet
            // when the spin is broken.
            enemy->DealDamage(0.01f, false, -1);
        }
        driver.Wait(2);
        const std::vector<std::string> calls = driver.TakeCalls();
        // The space after the name keeps out other sounds whose names merely begin with "swing".
        EXPECT_EQ(std::ranges::count_if(
                      calls, [](const std::string& call) { return call.starts_with("sound swing "); }),
                  swings)
            << (broken ? "broken" : "whole");
        // Makes five seconds in all, which lets the golem finish before it is told to strike
        // again.
        driver.Wait(3);
    }
}

struct Hands {
    int id;
    const char* left;
    const char* right;
};

class HandlessShotTest : public TwoHandedEnemyTest, public testing::WithParamInterface<Hands> {
protected:
    // The animator's state of the strike, which tells the hand. The strike is broken at once.
    std::string StateOf(DamageType kind) {
        enemy->Strike(kind);
        // The animator needs these steps to enter the state of the strike before it is read.
        driver.Step(2);
        std::string state = State();
        // A hit of no damage breaks the strike without wearing the enemy down, so the helper can
        // be called many times in one fight.
        enemy->DealDamage(0, false, -1);
        driver.Wait(3);
        return state;
    }
};

// Told to shoot when it has no hands, it goes on with the hand that it last used.
TEST_P(HandlessShotTest, ShotsKeepTheLastHand) {
    const auto& [id, left, right] = GetParam();
    Fight(id);
    // Either hand may throw this punch, so the test notes which one it was and expects every later
    // shot from the same side.
    const bool wasLeft = StateOf(DamageType::SIMPLE) == "punchLeft";
    TearOff(Part(left));
    TearOff(Part(right));
    // Six shots in a row would expose a hand that alternates or is drawn anew each time.
    for (int shot = 0; shot < 6; ++shot) {
        EXPECT_EQ(StateOf(DamageType::PROJECTILE), wasLeft ? "fireLeft" : "fireRight") << shot;
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, HandlessShotTest,
                         testing::Values(Hands{TANKER, "forearmL", "forearmR"},
                                         Hands{GALAXY, "handL", "handR"},
                                         Hands{TROOPER, "forearmL", "forearmR"}),
                         [](const auto& info) { return std::to_string(info.param.id); });

class HoveringEnemyTest : public TwoHandedEnemyTest,
                          public testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(HoveringEnemyTest, AHitEndsTheWobbleUprightAndTheKnockOutPutsTheFireOut) {
    const auto [id, flameName] = GetParam();
    Fight(id).Stun();
    driver.Wait(0.4f);
    // An upward component under 0.995 means a tilt of more than about 5.7 degrees. After the hit,
    // 0.9999 allows less than one degree.
    EXPECT_LT(Bone("rotator").Up().y, 0.995f);
    EXPECT_LT(Bone("head").Up().y, 0) << "the head has tumbled";

    enemy->DealDamage(0.01f, false, -1);
    driver.Wait(0.8f);
    // The hit ends only the wobble. The stun itself must go on.
    EXPECT_TRUE(enemy->IsStunned());
    EXPECT_GT(Bone("rotator").Up().y, 0.9999f);
    EXPECT_GT(Bone("head").Up().y, 0.9f);

    const auto& flame = Bone(flameName).Require<ParticleSystem>();
    // The flame must be burning before the knock-out, or finding it out afterwards would prove
    // nothing.
    EXPECT_TRUE(flame.IsAlive());
    enemy->DealDamage(100, false, -1);
    driver.Wait(2);
    EXPECT_FALSE(flame.IsAlive());
}

INSTANTIATE_TEST_SUITE_P(Roster, HoveringEnemyTest,
                         testing::Values(std::pair{GOLEM, "mane"}, std::pair{GALAXY, "jet"},
                                         std::pair{TROOPER, "bootJetL"}),
                         [](const auto& info) { return std::to_string(info.param.first); });

} // namespace
} // namespace game
