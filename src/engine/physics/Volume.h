#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace engine {

// A convex solid in the world: a box with rounded edges, under any matrix, dragged along a line.
// Boxes, spheres, capsules and box casts are all cases of it, and they stretch, shear and mirror
// exactly as the meshes on the same bone do.
struct Volume {
    Mat4 toWorld{1};
    Vec3 halfSize{0};
    float rounding = 0;
    Vec3 sweep{0}; // In the world.

    Vec3 Center() const { return Vec3(toWorld[3]); }
    Vec3 FarthestPoint(Vec3 direction) const;
    Bounds WorldBounds() const;

    // Scaled to nothing on some axis, as a hidden bone is.
    bool IsCollapsed() const;

    bool Overlaps(const Volume& other) const;

    // The share of the way at which a line enters. One that starts inside never does.
    std::optional<float> Entry(Vec3 from, Vec3 to) const;
};

} // namespace engine
