/*
 * Checks the conventions and edge cases of angles, rounding, random numbers, curves and gradients.
 * Curves and gradients are read from YAML through Parse, so their written forms are tested along
 * with their values.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "engine/data/Fields.h"
#include "engine/math/RandomStream.h"

namespace engine {
namespace {

template <class T>
T Parse(std::string_view yaml) {
    return Fields::Read<T>(Data::Parse(yaml, "test"));
}

TEST(MathTest, AnglesFollowTheConventions) {
    EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * FORWARD_AXIS, -UP_AXIS)) << "positive pitch looks down";
    EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * FORWARD_AXIS, RIGHT_AXIS)) << "positive yaw turns right";

    const Vec3 angles{25, 200, 310};
    const Quat zThenXThenY =
        AngleAxis(200, UP_AXIS) * AngleAxis(25, RIGHT_AXIS) * AngleAxis(310, FORWARD_AXIS);
    // The absolute value, because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(FromEuler(angles), zThenXThenY)), 1, 1e-6);
    EXPECT_LT(glm::distance(ToEuler(zThenXThenY), angles), 1e-3);
    // Looking straight up leaves the up vector no say in the roll, yet the result must still be a
    // valid rotation.
    EXPECT_TRUE(IsNear(LookRotation({0, 5, 0}) * FORWARD_AXIS, UP_AXIS)) << "along the up vector";
}

TEST(MathTest, SignedAnglesKeepBothEndsAndSurviveAnyInput) {
    // Both 180 and -180 are kept, so the sign of the input survives: -540 gives -180. Infinity has
    // no angle and gives 0.
    for (const auto& [given, wrapped] :
         {std::pair{540.0f, 180.0f}, {-540, -180}, {-190, 170}, {INFINITY, 0}}) {
        EXPECT_EQ(SignedAngle(given), wrapped);
    }
    EXPECT_LE(std::abs(SignedAngle(1e30f)), 180);
}

TEST(MathTest, RoundingTakesTiesToEvenAndSaturates) {
    for (const auto& [given, rounded] :
         {std::pair{87.5f, 88}, {162.5f, 162}, {-2.5f, -2}, {1e20f, INT_MAX}, {NAN, 0}}) {
        EXPECT_EQ(RoundToInt(given), rounded);
    }
}

TEST(MathTest, IntegerDrawsExcludeTheUpperBound) {
    RandomStream stream(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The set sorts the draws, so the check sees which values came up, not their order.
        seen.insert(stream.Range(-1, 3));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    // An empty range gives its lower bound.
    EXPECT_EQ(stream.Range(5, 5), 5);
    // The width of this range does not fit an int; equal seeds must still give equal draws.
    EXPECT_EQ(RandomStream(3).Range(INT_MIN, INT_MAX), RandomStream(3).Range(INT_MIN, INT_MAX));
}

TEST(MathTest, CurvesPassThroughTheirKeysWithoutOvershooting) {
    const auto curve = Parse<Curve>("[[0, 0], [0.1, 1], [0.9, 1], [1, 0.5]]");
    // Runs past both ends as well. A smooth curve could easily bulge over 1 between the two equal
    // keys at 0.1 and 0.9.
    for (float t = -1; t < 2; t += 0.01f) {
        EXPECT_THAT(curve.Evaluate(t), testing::AllOf(testing::Ge(0), testing::Le(1.000001f))) << t;
    }
    EXPECT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_EQ(curve.Evaluate(7), 0.5f);

    // The third number of a key is its slope: 0 and 2 are those of t * t, which is 0.25 at 0.5.
    EXPECT_FLOAT_EQ(Parse<Curve>("[[0, 0, 0], [1, 1, 2]]").Evaluate(0.5f), 0.25f)
        << "the slopes of a parabola";
    // Keys without times are spread evenly, here at 0, 0.5 and 1. Looping takes -0.25 to 0.75,
    // halfway down, and 1.5 to 0.5, the top.
    const auto looped = Parse<Curve>("{keys: [0, 1, 0], wrap: loop, linear: true}");
    EXPECT_FLOAT_EQ(looped.Evaluate(-0.25f), 0.5f);
    EXPECT_FLOAT_EQ(looped.Evaluate(1.5f), 1);
}

TEST(MathTest, GradientsBlendBetweenStopsAndHoldTheirEnds) {
    // Colours can be written with or without alpha. Before the first stop, at 0.5, its red holds;
    // 0.75 is midway to a blue of alpha 0, so alpha is halved too.
    const auto gradient = Parse<Gradient>("{0.5: ff0000, 1: ['#00f', 0]}");
    EXPECT_EQ(gradient.Evaluate(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0, 0.5f, 0.5f}));
}

} // namespace
} // namespace engine
