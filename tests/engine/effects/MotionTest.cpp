/*
 * Checks that movement written in content starts from the node's written position, angles and
 * scale, not from zero.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, SpinSwayAndDriftWorkFromThePoseAsWritten) {
    Node& buoy = Build(
        "{at: [1, 2, 3], turn: [0, 10, 0], scale: 2, spin: [0, 40, 0], "
        "Sway: {move: [0, 0.5, 0], grow: 0.25, period: 4}}");
    Node& car = Build("{at: [-5, 0, 0], Drift: {move: [10, 0, 0], period: 2, phase: 0.75}}");
    Frames(60);

    // After one second the spin has added 40 to 10. Sway is a quarter through its period, at full
    // reach: 2 + 0.5, and scale 2 * 1.25. Drift has gone 0.75 + 1 / 2 = 1.25 rounds, which wraps
    // to 0.25: -5 + 2.5.
    EXPECT_NEAR(buoy.LocalAngles().y, 50, 0.01f);
    EXPECT_NEAR(buoy.LocalPosition().y, 2.5f, 0.001f);
    EXPECT_NEAR(buoy.LocalScale().x, 2.5f, 0.001f);
    EXPECT_NEAR(car.LocalPosition().x, -2.5f, 0.001f);
}

} // namespace
} // namespace engine
