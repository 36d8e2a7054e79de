/*
 * Implements the shared conversions, angle wrapping and rotations. The int conversions all end in
 * TruncateToInt, and Euler angles taken from a quaternion are wrapped by Repeat. The rotation
 * builders normalise their input first and test for the zero vector that Normalized returns when a
 * direction is too short to use.
 */
#include "engine/math/Math.h"

#include <climits>

namespace engine {
namespace {

// Normalized compares this with a squared length, so vectors up to about 1e-6 long count as zero
// there; Reciprocal compares it with the plain value.
constexpr float TINY = 1e-12f;

} // namespace

int TruncateToInt(double value) {
    // Clamping comes before the cast, since casting an out-of-range value is undefined. It works
    // in double because a float cannot hold INT_MAX.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

float Repeat(float value, float length) {
    if (value >= 0 && value < length) {
        return value;
    }
    // fmod keeps the sign of `value`: for -90 and 360 it gives -90, which becomes 270. The abs
    // below turns the -0 left by -360 into 0.
    const float remainder = std::fmod(value, length);
    const float wrapped = remainder < 0 ? remainder + length : remainder;
    // A tiny negative remainder rounds up to `length` itself; NaN fails the comparison too.
    return wrapped < length ? std::abs(wrapped) : 0;
}

float SignedAngle(float degrees) {
    if (!std::isfinite(degrees)) {
        return 0;
    }
    const float remainder = std::fmod(degrees, 360.0f);
    if (remainder > 180) {
        return remainder - 360;
    }
    return remainder < -180 ? remainder + 360 : remainder;
}

Vec3 SignedAngles(Vec3 degrees) {
    return {SignedAngle(degrees.x), SignedAngle(degrees.y), SignedAngle(degrees.z)};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 half = degrees * (DEG_TO_RAD / 2);
    const Vec3 c = glm::cos(half);
    const Vec3 s = glm::sin(half);
    return {c.y * c.x * c.z + s.y * s.x * s.z, c.y * s.x * c.z + s.y * c.x * s.z,
            s.y * c.x * c.z - c.y * s.x * s.z, c.y * c.x * s.z - s.y * s.x * c.z};
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The length of the forward axis on the ground plane, which is the cosine of the pitch: near 0
    // when looking straight up or down.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = radians * RAD_TO_DEG;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return {};
    }
    // The cross product vanishes when `up` is zero or parallel to `forward`; an axis that is not
    // close to `forward` then serves to find a sideways direction.
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? FORWARD_AXIS : UP_AXIS));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 vector) {
    const float squared = glm::dot(vector, vector);
    return squared > TINY ? vector / std::sqrt(squared) : Vec3(0);
}

Vec3 Reciprocal(Vec3 vector) {
    const auto invert = [](float value) { return std::abs(value) > TINY ? 1 / value : 0; };
    return {invert(vector.x), invert(vector.y), invert(vector.z)};
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

} // namespace engine
