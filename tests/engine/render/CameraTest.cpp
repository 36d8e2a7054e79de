/*
 * Checks projection, sphere culling and the light rig's rotation with geometry simple enough to
 * work out by hand.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, FieldOfViewIsHorizontalAtEveryRatio) {
    const auto& camera = Build("{at: [0, 3.5, 0], turn: [0, 90, 0], Camera: {fov: 90}}").Require<Camera>();
    for (const float width : {486.0f, 810.0f}) {
        Screen::SetSize({width, 1080});
        // Looking along +x, the right hand is at -z.
        const Vec3 point(5, 8.5f, -5);
        const Vec3 onScreen = camera.WorldToScreen(point);
        // The point is 5 ahead, 5 right and 5 up, and half of 90 degrees has a tangent of 1, so it
        // lands on the right edge, width / 2 above the middle: at 783 for a width of 486.
        EXPECT_LT(glm::distance(onScreen, Vec3(width, 540 + width / 2, 5)), 0.01f);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), point), 0.001f);
    }
}

TEST_F(CameraTest, CullsOnlyWhatIsWhollyOutOfSight) {
    const CameraView view(Vec3(0), Quat(), {.fov = 90}, 1);
    // This centre is the square root of two from the view's right side.
    EXPECT_TRUE(view.Sees({12, 0, 10}, 1.45f));
    EXPECT_FALSE(view.Sees({12, 0, 10}, 1.35f));
    // Centred behind the eye, a radius of 2 reaches from -1 to z = 1, but from -3 only to -1.
    EXPECT_TRUE(view.Sees({0, 0, -1}, 2));
    EXPECT_FALSE(view.Sees({0, 0, -3}, 2));
}

TEST_F(CameraTest, LightsHoldStillWhileAimingAndFollowATurnAbout) {
    const auto rigForward = [](float yaw) {
        return LightRigRotation(CameraView(Vec3(0), FromEuler({10, yaw, 0}), {}, 1)) * FORWARD_AXIS;
    };
    EXPECT_NEAR(rigForward(25).z, 1, 1e-5f);
    EXPECT_NEAR(rigForward(-25).z, 1, 1e-5f);
    EXPECT_NEAR(rigForward(170).z, -1, 1e-5f);
    EXPECT_NEAR(rigForward(190).z, -1, 1e-5f);
}

} // namespace
} // namespace engine
