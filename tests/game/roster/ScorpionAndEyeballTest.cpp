/*
 * Checks how two enemies fight on as they lose parts: one whose claws grow back, and one that
 * fires a beam from each eye. Parts are either torn off directly, which spares the enemy, or
 * highlighted and then hit through the enemy, which hurts both. The tests then compare the attacks
 * chosen, the beams in sight and the player's loss with what the remaining parts should give. Most
 * checks are tied to a moment within a strike, so the waits are part of what is tested.
 */
#include <map>

#include "RosterFixture.h"
#include "engine/effects/ParticleSystem.h"
#include "game/player/aim/ObservableParent.h"
#include "game/roster/common/RosterEnemy.h"

namespace game {
namespace {

constexpr int SCORPION = 3;
constexpr int EYEBALL = 4;
constexpr float FIRST_LEVEL = 0.8f;

using ScorpionTest = RosterFixture;

TEST_F(ScorpionTest, WithoutClawsItOnlySpitsThenRegrowsThemInSmokeAndPinchesAgain) {
    Fight(SCORPION);
    // Twenty attacks are sampled, each broken at once, so that an unwanted spit has many chances
    // to show up.
    EXPECT_FALSE(AttacksChosen().contains("spit")) << "it keeps its venom while it has claws";

    TearOff(Part("clawL"));
    TearOff(Part("clawR"));
    // Two turns are enough to see the change and leave the claws little time to grow back, which
    // the next step waits for.
    EXPECT_THAT(AttacksChosen(2), testing::ElementsAre("spit"));

    const auto& smoke = Bone("smokeR").Require<ParticleSystem>();
    driver.WaitUntil([&smoke] { return smoke.IsAlive(); }, "the smoke of a claw growing back");
    // The smoke marks the start of the growth, so the claw must still be under half its size here.
    // Two seconds later it must be whole.
    EXPECT_LT(Part("clawR").Owner().LocalScale().x, 0.5f);
    driver.Wait(2);
    EXPECT_TRUE(Part("clawL").Owner().IsActive() && Part("clawR").Owner().IsActive());
    EXPECT_GT(Part("clawR").Owner().LocalScale().x, 0.99f);
    const std::set<std::string> attacks = AttacksChosen();
    EXPECT_FALSE(attacks.contains("spit"));
    EXPECT_TRUE(attacks.contains("clawLeft") || attacks.contains("clawRight"));
}

struct Loss {
    std::vector<const char*> parts;
    DamageType kind;
    float share; // Of the blow that it lands whole.
};

class ScorpionLossTest : public ScorpionTest, public testing::WithParamInterface<Loss> {};

// Each claw or sting that it is missing weakens whatever it lands; without claws it spits even unarmed.
TEST_P(ScorpionLossTest, EachMissingPartWeakensItsBlows) {
    const auto& [parts, kind, share] = GetParam();
    Fight(SCORPION);
    for (const char* part : parts) {
        TearOff(Part(part));
    }
    // The kind's numeric value is the index, so the order must follow DamageType, and at() throws
    // for a value past the third. A blow of 0.4 at a share of 0.5 costs the player 0.4 * 0.5 * 0.8
    // = 0.16.
    constexpr std::array WHOLE{0.25f, 0.42f, 0.4f};
    EXPECT_NEAR(DamageOf(kind), WHOLE.at(static_cast<int>(kind)) * share * FIRST_LEVEL, 1e-4);
}

// Each missing part takes about a sixth off: 0.833 with one gone, 0.667 with two and 0.5 with
// three.
INSTANTIATE_TEST_SUITE_P(Scorpion, ScorpionLossTest,
                         testing::Values(Loss{{}, DamageType::HARD, 1},
                                         Loss{{"sting"}, DamageType::SIMPLE, 0.833f},
                                         Loss{{"clawL"}, DamageType::SIMPLE, 0.833f},
                                         Loss{{"clawL", "clawR"}, DamageType::PROJECTILE, 0.667f},
                                         Loss{{"sting", "clawL", "clawR"}, DamageType::PROJECTILE, 0.5f}));

class EyeballTest : public RosterFixture {
protected:
    // Hides the fixture's Fight and must run before Beam() or BeamsOn(). The beams are looked up
    // now, while they still hang under the enemy, because a search from its node would miss them
    // once they have left it.
    void Fight(FightSetup setup = {}) {
        RosterFixture::Fight(EYEBALL, setup);
        for (const char* name : {"beamC", "beamUR", "beamUL", "beamDR", "beamDL"}) {
            beams[name] = &Bone(name);
        }
    }

    // Beams leave their eyes as they fire, and go with them when they are torn off.
    Node& Beam(const std::string& name) { return *beams.at(name); }

    int BeamsOn() const {
        return static_cast<int>(
            std::ranges::count_if(beams, [](const auto& beam) { return beam.second->IsActive(); }));
    }

    static constexpr Vec3 TARGET{0, 2.75f, 0}; // What the laser aims at, before the player.

    // How far the line of the beam passes from the point that the laser aims at.
    static float Miss(const Node& beam) {
        const Vec3 along = Normalized(beam.Forward());
        // Taking away the part of this vector that runs along the beam leaves the shortest way to
        // its line. With (3, 0, 4) and a beam along z, (3, 0, 0) remains, a miss of 3. The line
        // has no end, which is why the beam's length is checked separately.
        const Vec3 toTarget = TARGET - beam.Position();
        return glm::length(toTarget - along * glm::dot(toTarget, along));
    }

    // In the world: its mesh is one unit long.
    static float Length(const Node& beam) { return std::abs(beam.WorldScale().z); }

    std::map<std::string, Ref<Node>> beams;
};

TEST_F(EyeballTest, ItsBeamsConvergeOnThePlayerOnePerRemainingEye) {
    Fight();
    EXPECT_FALSE(Part("mask").Owner().IsActive()) << "only the altered one wears the mask";
    TearOff(Part("eyeUL"));
    PlayerController::inst->CalculateHealthArmorParams();
    enemy->Strike(DamageType::PROJECTILE);
    driver.Wait(0.9f);
    EXPECT_EQ(BeamsOn(), 4);
    EXPECT_FALSE(Beam("beamUL").IsActive());
    for (const char* name : {"beamC", "beamUR", "beamDR", "beamDL"}) {
        EXPECT_LT(Miss(Beam(name)), 0.05f) << name;
        EXPECT_GT(Length(Beam(name)), glm::length(TARGET - Beam(name).Position())) << name << " falls short";
    }
    // Kept from before the hits, to show later that the pull back to rest does not stretch or
    // shrink a beam already fired.
    const float centralLength = Length(Beam("beamC"));

    // A hit past the break window pulls it back to rest from where it has drawn back to, but the laser goes
    // on.
    EXPECT_LT(enemy->Owner().LocalPosition().z, -0.5f);
    enemy->DealDamage(0.01f, false, -1);
    // An eye put out in the shot takes its beam with it, and weakens the rest.
    Part("eyeDR").Highlight(1);
    // Goes through the enemy, not through TearOff, so the highlighted eye breaks as it would from
    // a real hit in the middle of the shot.
    enemy->DealDamage(0.3f * enemy->getHealthTotal(), false, -1);
    EXPECT_TRUE(enemy->IsAttacking());
    EXPECT_EQ(BeamsOn(), 3);
    driver.Wait(0.35f);
    // Only 0.35 s after the hits the enemy is back at its local origin, although the laser is
    // still on.
    EXPECT_LT(glm::length(enemy->Owner().LocalPosition()), 1e-3f);
    driver.Wait(0.25f);
    EXPECT_EQ(BeamsOn(), 3);
    EXPECT_NE(Beam("beamC").Parent(), &Part("eyeC").Owner()) << "fired beams stay where they were";
    EXPECT_NEAR(Length(Beam("beamC")), centralLength, 1e-3f) << "a fired beam keeps its size";

    driver.Wait(1);
    EXPECT_EQ(BeamsOn(), 0);
    // Once the laser is over the beam belongs to its eye again.
    EXPECT_EQ(Beam("beamC").Parent(), &Part("eyeC").Owner());
    const float eyesLeft = 3.0f / 5;
    const float lost = PlayerController::inst->healthMax() - PlayerController::inst->health();
    // Three of five eyes are left, so the share is 0.4 + 0.6 * 0.6 = 0.76 and the loss 0.41 * 0.76
    // * 0.8 = 0.249. Four eyes would give 0.289, so the eye lost during the shot must count.
    EXPECT_NEAR(lost, 0.41f * (0.4f + 0.6f * eyesLeft) * FIRST_LEVEL, 1e-4);
}

TEST_F(EyeballTest, PuttingOutTheLastEyeEndsTheLaserAndRulesItOut) {
    Fight();
    for (const char* eye : {"eyeUR", "eyeUL", "eyeDR", "eyeDL"}) {
        TearOff(Part(eye));
    }
    PlayerController::inst->CalculateHealthArmorParams();
    enemy->Strike(DamageType::PROJECTILE);
    driver.Wait(0.9f);
    EXPECT_EQ(BeamsOn(), 1);

    EnemyModule& lastEye = Part("eyeC");
    lastEye.Highlight(1);
    // Strikes 0.9 s into the shot, before the player has lost anything, which is why the health
    // checked below must still be exactly full.
    enemy->DealDamage(0.45f * enemy->getHealthTotal(), false, -1);
    EXPECT_TRUE(lastEye.IsTossed());
    EXPECT_FALSE(enemy->IsAttacking());
    driver.Wait(1.5f);
    EXPECT_EQ(BeamsOn(), 0);
    EXPECT_EQ(PlayerController::inst->health(), PlayerController::inst->healthMax());
    EXPECT_FALSE(static_cast<RosterEnemy&>(*enemy).allowWeapon());
}

TEST_F(EyeballTest, TheAlteredOnesMaskOnceAimedAtTakesItsShareOfEveryHitUntilItBreaks) {
    Fight({.altered = true});
    EnemyModule& mask = Part("mask");
    ASSERT_TRUE(mask.Owner().IsActive());
    mask.Highlight(1);
    // The aim is taken away again, yet the mask must go on taking hits: having been aimed at once
    // is enough.
    enemy->UnHighlight(nullptr);
    const float hit = 0.1f;
    EXPECT_NEAR(LossFrom(hit, false), hit, 1e-5) << "the enemy loses the whole hit";
    // The mask starts with half of the enemy's total health and loses the same full hit as the
    // enemy. At that rate it breaks while the enemy still has about half of its own health, so the
    // loop below ends before a knock-out.
    EXPECT_NEAR(mask.Health(), 0.5f * enemy->getHealthTotal() - hit, 1e-5);
    while (!mask.IsTossed()) {
        enemy->DealDamage(hit, false, -1);
    }
    driver.Wait(0.5f);
    EXPECT_FALSE(mask.Owner().IsInside(enemy->Owner())) << "it has come off";
}

class EyeballDodgeTest : public EyeballTest, public testing::WithParamInterface<float> {};

TEST_P(EyeballDodgeTest, ItRollsAwayFromWhereThePlayerAims) {
    Fight();
    Node& aim = ObservableParent::inst->Owner();
    aim.SetLocalAngles({0, GetParam(), 0});
    const Vec3 start = enemy->Owner().Position();
    // How far along the aim the enemy's depth is reached. Seen from the origin with the enemy 8
    // away and the aim turned by 15 degrees, it is 8 / 0.966 = 8.28, which puts the aimed point
    // about 2.14 to the side.
    const float reach = (start.z - aim.Position().z) / aim.Forward().z;
    const float aimedX = (aim.Position() + aim.Forward() * reach).x;
    EXPECT_TRUE(enemy->StartBlocking());
    driver.Wait(0.4f);
    const float dodgedX = enemy->Owner().Position().x - start.x;
    EXPECT_NEAR(std::abs(dodgedX), 2, 0.05f);
    // Opposite signs make the product negative. One aim to each side is tried, since an enemy that
    // always rolled the same way would pass one of them.
    EXPECT_LT(dodgedX * aimedX, 0) << "it rolled into the aim";
}

INSTANTIATE_TEST_SUITE_P(Aims, EyeballDodgeTest, testing::Values(-15.0f, 15.0f));

} // namespace
} // namespace game
