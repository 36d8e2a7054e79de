#pragma once

#include <optional>

#include "engine/physics/Volume.h"

namespace engine {

class Data;
class Fields;

// One box, sphere or capsule of a collider, in its node's space.
struct ColliderShape {
    enum class Kind { BOX, SPHERE, CAPSULE };

    void Bind(Fields& fields);

    // Takes its size and place from a node's shapes.
    void FitTo(const Bounds& bounds);

    Volume In(const Mat4& nodeToWorld) const;

    Kind kind = Kind::BOX;
    // Of the box around it. None until it has been fitted.
    std::optional<Vec3> size;
    Vec3 at{0};
    Vec3 turn{0};
    float pad = 0;
};

} // namespace engine
