#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed, with y up and +z forward. Angles are in degrees; Euler angles apply z, then x,
// then y, so that positive pitch looks down and positive yaw turns right.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float PI = 3.14159265358979f;
constexpr float DEG_TO_RAD = PI / 180;
constexpr float RAD_TO_DEG = 180 / PI;

constexpr Vec3 RIGHT_AXIS{1, 0, 0};
constexpr Vec3 UP_AXIS{0, 1, 0};
constexpr Vec3 FORWARD_AXIS{0, 0, 1};

// Not clamped: `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Whether two vectors are less than a hundred-thousandth apart.
template <class Vector>
bool IsNear(const Vector& a, const Vector& b) {
    return glm::dot(a - b, a - b) < 1e-5f * 1e-5f;
}

// Conversions that saturate at the ends of int and give 0 for NaN. Rounding takes ties to even.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(double value);

// `value` modulo `length`, in [0, length).
float Repeat(float value, float length);

// The same direction in -180..180. Both ends are kept: 540 gives 180 and -540 gives -180.
float SignedAngle(float degrees);
Vec3 SignedAngles(Vec3 degrees);

Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation); // Each in 0..360.
Quat AngleAxis(float degrees, Vec3 axis);

// The rotation whose +z is `forward`; no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = UP_AXIS);

// These give zero where the plain operation would give infinity or NaN.
Vec3 Normalized(Vec3 vector);
Vec3 Reciprocal(Vec3 vector);

// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace engine
