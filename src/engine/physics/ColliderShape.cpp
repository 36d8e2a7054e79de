/*
 * Reads one shape and converts it to a Volume, a box core with a rounding radius. Whatever the
 * kind, the size is the full extent of the enclosing box. In reads it unchecked, so a shape to be
 * fitted must pass through FitTo first.
 */
#include "engine/physics/ColliderShape.h"

#include "engine/data/Fields.h"

namespace engine {

void ColliderShape::Bind(Fields& fields) {
    const bool isFitted = fields.Optional("fit", kind);
    Vec3 box;
    float radius = 0;
    Vec2 radiusAndHeight;
    if (fields.Optional("box", box)) {
        size = box;
    } else if (fields.Optional("sphere", radius)) {
        kind = Kind::SPHERE;
        size = Vec3(2 * radius);
    } else if (fields.Optional("capsule", radiusAndHeight)) {
        kind = Kind::CAPSULE;
        // The height includes both round ends: radius 0.5 and height 2 give size (1, 2, 1), which
        // In turns into radius 0.5 around a core of half size (0, 0.5, 0).
        size = Vec3(2 * radiusAndHeight.x, radiusAndHeight.y, 2 * radiusAndHeight.x);
    }
    fields.Check(isFitted != size.has_value(), "a collider needs one of fit, box, sphere and capsule");
    if (!isFitted) {
        fields.Optional("at", at);
        fields.Optional("turn", turn);
    }
    fields.Optional("pad", pad);
}

void ColliderShape::FitTo(const Bounds& bounds) {
    size = bounds.Size();
    at = bounds.Center();
}

Volume ColliderShape::In(const Mat4& nodeToWorld) const {
    const Mat4 toWorld = nodeToWorld * ComposeMatrix(at, FromEuler(turn), Vec3(1));
    // A negative pad can shrink a side to zero but not below.
    const Vec3 half = glm::max(*size / 2.0f + pad, Vec3(0));
    if (kind == Kind::BOX) {
        return {toWorld, half};
    }
    // A capsule lies along the longest side, and is as thick as the next.
    const float longest = std::max({half.x, half.y, half.z});
    // The median of the three halves.
    const float middle = std::max(std::min(half.x, half.y), std::min(std::max(half.x, half.y), half.z));
    const float radius = kind == Kind::SPHERE ? longest : middle;
    return {toWorld, glm::max(half - radius, Vec3(0)), radius};
}

} // namespace engine
