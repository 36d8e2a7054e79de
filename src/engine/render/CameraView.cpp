/*
 * Turns a camera's pose and lens into axes, a half extent and a clip matrix, all worked out once
 * in the constructor. Projecting points and testing balls use the axes and extent, while testing
 * boxes takes its planes from the matrix, so both must come from the same lens and aspect.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

constexpr float TINY = 1e-6f;

// For perspective this is the half extent one unit ahead, to be scaled by depth: 90 degrees at
// aspect 2 gives (1, 0.5).
Vec2 HalfExtent(const Lens& lens, float aspect) {
    if (lens.orthoHeight > 0)
        return Vec2(aspect, 1) * lens.orthoHeight / 2.f;
    return Vec2(1, 1 / aspect) * std::tan(glm::radians(lens.fov) / 2);
}

Mat4 Projection(const Lens& lens, Vec2 half) {
    if (lens.orthoHeight > 0)
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearPlane, lens.farPlane);
    // GLM wants the vertical angle, so it is recovered from the half height.
    return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, lens.nearPlane, lens.farPlane);
}

} // namespace

CameraView::CameraView(Vec3 position, Quat rotation, const Lens& lens, float aspect)
    : position(position),
      right(rotation * Vec3(1, 0, 0)),
      up(rotation * Vec3(0, 1, 0)),
      forward(rotation * Vec3(0, 0, 1)),
      lens(lens),
      halfExtent(HalfExtent(lens, aspect)) {
    // The conjugate undoes the rotation only while the quaternion has unit length.
    const Mat4 worldToEye = glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
    worldToClip = Projection(lens, halfExtent) * worldToEye;
}

Vec3 CameraView::TowardsEye(Vec3 point) const {
    const float distance = glm::distance(position, point);
    return IsOrthographic() || distance < TINY ? -forward : (position - point) / distance;
}

Vec3 CameraView::WorldToViewport(Vec3 point) const {
    const Vec3 offset = point - position;
    const float depth = DepthOf(point);
    const Vec2 across(glm::dot(offset, right), glm::dot(offset, up));
    // Keeps the division finite in the eye's own plane; the z returned is still the true depth.
    const Vec2 half = HalfExtentAt(std::abs(depth) < TINY ? TINY : depth);
    return Vec3(across / half * 0.5f + 0.5f, depth);
}

Vec3 CameraView::ViewportToWorld(Vec3 point) const {
    const Vec2 across = (Vec2(point) * 2.f - 1.f) * HalfExtentAt(point.z);
    return position + right * across.x + up * across.y + forward * point.z;
}

bool CameraView::Sees(Vec3 center, float radius) const {
    const float depth = DepthOf(center);
    if (depth + radius < lens.nearPlane || depth - radius > lens.farPlane)
        return false;

    // The sides of a perspective view slant, so a ball reaches further across them than its radius.
    const Vec2 slant = IsOrthographic() ? Vec2(1) : glm::sqrt(1.f + halfExtent * halfExtent);
    // With 90 degrees across, a ball of radius 1 at depth 10 reaches 10 + 1.41 sideways.
    const Vec2 reach = HalfExtentAt(depth) + slant * radius;
    const Vec3 offset = center - position;
    return std::abs(glm::dot(offset, right)) <= reach.x && std::abs(glm::dot(offset, up)) <= reach.y;
}

bool CameraView::Sees(const Bounds& box) const {
    // Each side of the view is a plane, which is the sum or difference of two rows of the projection.
    const Mat4 rows = glm::transpose(worldToClip);
    // Tests the box's corner that lies farthest along the plane's normal, so a box is dropped only
    // when it is wholly outside one plane.
    const auto reachesInside = [&](Vec4 plane) {
        return glm::dot(plane, Vec4(box.Center(), 1)) + glm::dot(glm::abs(Vec3(plane)), box.Size() / 2.0f) >=
               0;
    };
    return std::ranges::all_of(std::array{0, 1, 2}, [&](int axis) {
        return reachesInside(rows[3] + rows[axis]) && reachesInside(rows[3] - rows[axis]);
    });
}

} // namespace engine
