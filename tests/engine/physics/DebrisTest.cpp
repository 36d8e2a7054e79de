/*
 * Lets a cube fall, spin, rest, shrink and sleep as a loose rigid body. Each test starts with the
 * piece held in place as kinematic and lets it go with SetKinematic(false); Pass and Frames then
 * move time on. The cube hangs away from its node's pivot, so the tests follow Middle wherever the
 * pivot itself swings about.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class DebrisTest : public EngineTest {
protected:
    // A cube that hangs two below its pivot, on a body that faces the player.
    Node& body = Build(R"(
        at: [0, 0, 8]
        turn: [0, 180, 0]
        children:
          - {name: arm, at: [0, 5, 0], RigidBody: {}, collider: box, shapes: [{box: 1, at: [0, -2, 0]}]}
    )");
    Node& arm = body.Child(0);
    RigidBody& debris = arm.Require<RigidBody>();

    Vec3 Middle() const { return arm.ToWorld({0, -2, 0}); }
};

TEST_F(DebrisTest, FliesByItsImpulseAndTheGravityOnlyWhenLetGo) {
    Physics::SetGravity({0, -4, 0});
    // This impulse comes while the piece is held and must be dropped, not stored up: it would
    // carry the flight below 8 further along x.
    debris.AddImpulse({8, 8, 0});
    Pass(0.5f);
    EXPECT_EQ(arm.LocalPosition(), Vec3(0, 5, 0));
    EXPECT_TRUE(Physics::Raycast({0, 3, 0}, FORWARD_AXIS, 20));

    debris.SetKinematic(false);
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, FORWARD_AXIS, 20)) << "debris must not shield the enemy";
    debris.AddImpulse({2, 4, 0});
    debris.AddTorqueImpulse({720, 0, 720});
    Pass(1);
    // The middle starts at (0, 3, 8). One second adds 2 to x, and 4 - 4 / 2 = 2 to y, in world
    // axes although the body is turned. The spin must not shift the middle.
    EXPECT_LT(glm::distance(Middle(), Vec3(2, 5, 8)), 0.2f);

    debris.SetKinematic(true);
    const Vec3 held = arm.Position();
    Pass(0.5f);
    EXPECT_EQ(arm.Position(), held);
}

TEST_F(DebrisTest, SpinsTheWayOfTheTorqueUpToItsLimit) {
    debris.SetKinematic(false);
    debris.AddTorqueImpulse({0, 720, 0});
    Frames(6);
    // Six frames are a tenth of a second. At the limit of 7 radians per second that is 0.7
    // radians, about 40 degrees.
    EXPECT_NEAR(arm.LocalAngles().y, 7 * 0.1f * RAD_TO_DEG, 2);
}

TEST_F(DebrisTest, ComesToRestOnTheGroundAndShrinksIntoIt) {
    for (const float mirror : {1.0f, -1.0f}) {
        arm.SetLocalScale({mirror, 1, 1});
        arm.SetLocalPosition({0, 5, 0});
        arm.SetLocalAngles({});
        debris.SetKinematic(false);
        debris.AddImpulse({8, 8, 0});
        debris.AddTorqueImpulse({8, 8, 0});
        Pass(10);
        const Vec3 rest = Middle();
        // A cube of size 1 that lies flat on the ground at height 0 has its middle at 0.5.
        EXPECT_NEAR(rest.y, 0.5f, 0.06f);
        const uint32_t version = arm.PoseVersion();
        Pass(1);
        EXPECT_EQ(arm.PoseVersion(), version) << "a resting piece should sleep";

        for (int left = 59; left >= 0; --left) {
            arm.SetLocalScale(Vec3(mirror, 1, 1) * (static_cast<float>(left) / 60));
            Frames();
        }
        // At scale 0 the middle coincides with the pivot, which began 2 away from it, so the pivot
        // must have been drawn in for the piece to shrink where it lies.
        EXPECT_LT(glm::distance(Middle(), Vec3(rest.x, 0, rest.z)), 0.15f);
    }
}

TEST_F(DebrisTest, WaitsWhileInactiveAndMayBeDestroyedInFlight) {
    Node& other = arm.Clone();
    other.Require<RigidBody>().SetKinematic(false);
    arm.SetActive(false);
    debris.SetKinematic(false);
    Pass(0.3f);
    EXPECT_EQ(arm.LocalPosition().y, 5);

    arm.SetActive(true);
    other.Destroy();
    Pass(0.3f);
    // A drop of over 0.3 in 0.3 seconds: the fall goes on after waking, undisturbed by the
    // destroyed clone.
    EXPECT_LT(arm.LocalPosition().y, 4.7f);
}

} // namespace
} // namespace engine
