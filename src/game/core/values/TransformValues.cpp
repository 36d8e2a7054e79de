/*
 * Reads a node's pose into nine plain numbers, does arithmetic on them and writes them back to a
 * node. Each operator works on position, angles and scale alike and returns a new value, so a
 * blend is a weighted sum: scales 1 and 2, weighted 0.25 and 0.75, give 1.75.
 */
#include "game/core/values/TransformValues.h"

#include "game/core/values/ValueText.h"

namespace game {

const TransformValues TransformValues::identity;

TransformValues::TransformValues(const Node& node, Space space)
    : position(space == Space::LOCAL ? node.LocalPosition() : node.Position()),
      rotation(Tween::GetRotation(node, space)),
      scale(node.LocalScale()) {}

void TransformValues::Bind(Fields& fields) {
    fields.Optional("at", position);
    fields.Optional("turn", rotation);
    fields.Optional("scale", scale);
}

// Writes local values whichever space the pose was read in, so a world-space reading fits only
// where the parent adds nothing of its own.
void TransformValues::ApplyTo(Node& node) const {
    node.SetLocalPosition(position);
    node.SetLocalAngles(rotation);
    node.SetLocalScale(scale);
}

std::string TransformValues::ToString() const {
    return fmt::format("position: {} rotation: {} scale: {}", ToText(position), ToText(rotation),
                       ToText(scale));
}

// Scales add up too: two poses of scale 1 make one of scale 2. Angles are not wrapped again, so
// 170 plus 20 stays 190.
TransformValues TransformValues::operator+(const TransformValues& other) const {
    return TransformValues(position + other.position, rotation + other.rotation, scale + other.scale);
}

TransformValues TransformValues::operator-(const TransformValues& other) const {
    return TransformValues(position - other.position, rotation - other.rotation, scale - other.scale);
}

TransformValues TransformValues::operator*(float factor) const {
    return TransformValues(position * factor, rotation * factor, scale * factor);
}

TransformValues TransformValues::operator/(float divisor) const {
    return TransformValues(position / divisor, rotation / divisor, scale / divisor);
}

bool TransformValues::operator==(const TransformValues& other) const {
    return IsNear(position, other.position) && IsNear(rotation, other.rotation) && IsNear(scale, other.scale);
}

} // namespace game
