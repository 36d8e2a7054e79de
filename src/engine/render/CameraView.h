#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace engine {

// How a camera maps the world onto a picture.
struct Lens {
    // Horizontal, in degrees.
    float fov = 50;
    // Above zero the lens is orthographic and sees this many world units from bottom to top.
    float orthoHeight = 0;
    float nearPlane = 0.2f;
    float farPlane = 1000;
};

// What a camera sees at one moment: a plain value that projects and culls without drawing anything.
// Viewport points run from (0, 0) at the bottom left to (1, 1), and their z is the distance ahead.
class CameraView {
public:
    CameraView() : CameraView(Vec3(0), Quat(1, 0, 0, 0), Lens(), 1) {}
    // The aspect is width over height.
    CameraView(Vec3 position, Quat rotation, const Lens& lens, float aspect);

    Vec3 Position() const { return position; }
    Vec3 Right() const { return right; }
    Vec3 Up() const { return up; }
    Vec3 Forward() const { return forward; }
    bool IsOrthographic() const { return lens.orthoHeight > 0; }
    float FarPlane() const { return lens.farPlane; }
    const Mat4& WorldToClip() const { return worldToClip; }

    // The position with w 1, or for an orthographic lens the direction towards the eye with w 0.
    Vec4 Eye() const { return IsOrthographic() ? Vec4(-forward, 0) : Vec4(position, 1); }

    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
    // How many world units fill the picture from bottom to top at the depth of a point.
    float HeightSeenAt(Vec3 point) const {
        return 2 * HalfExtentAt(std::max(DepthOf(point), lens.nearPlane)).y;
    }
    // The unit vector from a point back along its line of sight.
    Vec3 TowardsEye(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    // False only for a ball that is wholly out of sight.
    bool Sees(Vec3 center, float radius) const;
    // The same for a box, which fits a street or a wall far better.
    bool Sees(const Bounds& box) const;

private:
    // Half of what is seen at a depth, in world units.
    Vec2 HalfExtentAt(float depth) const { return IsOrthographic() ? halfExtent : halfExtent * depth; }

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Lens lens;
    Vec2 halfExtent;
    Mat4 worldToClip;
};

} // namespace engine
