/*
 * Checks the robot's body alone, without a fight: its animations are triggered directly and the
 * places of its bones are read after set times.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace engine;

class RobotBodyTest : public EngineTest {
protected:
    static constexpr Vec3 EYE{0, 3.5f, 0};

    // The members below are initialized before this body runs, so the time passes with the robot
    // already built.
    RobotBodyTest() { Pass(3.1f); }

    void Fire(std::string_view trigger, float seconds) {
        animator.SetTrigger(animator.Parameter(trigger));
        Pass(seconds);
    }

    Vec3 Place(std::string_view bone) const { return robot.FindDescendant(bone)->Position(); }

    Node& robot = Build("{use: roster/robot/body, at: [0, 0, 8], turn: [0, 180, 0]}");
    // Must stay declared after robot, from which it is taken.
    Animator& animator = robot.Require<Animator>();
};

TEST_F(RobotBodyTest, BlowsArriveWhenTheirDamageIsDealt) {
    const std::tuple<const char*, const char*, float> blows[] = {
        {"punch", "fistL", 1.333f}, {"punchHard", "fistR", 2}, {"punchHead", "head", 1.333f}};
    for (const auto& [trigger, bone, windUp] : blows) {
        // Stops 0.35 seconds before the blow lands: for the punch at 0.983, then at 1.333. In that
        // time the bone must come from beyond 6.5 to nearer than 5.5.
        Fire(trigger, windUp - 0.35f);
        EXPECT_GT(Place(bone).z, 6.5) << trigger;
        Pass(0.35f);
        EXPECT_LT(Place(bone).z, 5.5) << trigger;
        EXPECT_LT(std::abs(Place(bone).x), 0.6) << trigger;
        Pass(1.2f);
        EXPECT_EQ(animator.StateName(), "idle") << trigger;
    }
}

TEST_F(RobotBodyTest, TheAimCanReachEveryBreakablePart) {
    for (const char* part : {"forearmL", "forearmR", "furnaceDoor", "pauldronL", "pauldronR"}) {
        auto& collider = robot.FindDescendant(part)->Require<Collider>();
        const auto hit = Physics::Raycast(EYE, Normalized(collider.WorldBounds().Center() - EYE), 20);
        ASSERT_TRUE(hit) << part;
        EXPECT_EQ(hit->collider->Owner().Name(), part);
    }
}

TEST_F(RobotBodyTest, HitsNeitherEndAStunNorWaitForItsEnd) {
    Fire("stunned", 1);
    // The hit comes 1 second into the stun, which still holds at 4.2 seconds and is over by 4.45.
    Fire("punchedLeft", 3.2f);
    EXPECT_EQ(animator.StateName(), "stunned");
    Pass(0.25f);
    EXPECT_EQ(animator.StateName(), "idle");
}

} // namespace
} // namespace game
