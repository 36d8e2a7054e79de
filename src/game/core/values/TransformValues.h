#pragma once

#include <string>

#include "game/core/tween/Tween.h"

namespace game {

// A pose as nine numbers that can be added and blended. In content: {at: ..., turn: ..., scale: ...}.
struct TransformValues {
    static const TransformValues identity;

    Vec3 position;
    Vec3 rotation; // Euler angles.
    Vec3 scale{1};

    TransformValues() = default;
    explicit TransformValues(Vec3 position, Vec3 rotation = {}, Vec3 scale = Vec3(1))
        : position(position), rotation(rotation), scale(scale) {}

    // The angles are wrapped to -180..180. The scale is the local one in either space.
    explicit TransformValues(const Node& node, Space space = Space::LOCAL);

    void Bind(Fields& fields);

    void UpdateValues(const Node& node, Space space) { *this = TransformValues(node, space); }
    void ApplyTo(Node& node) const; // As its local pose.
    std::string ToString() const;

    TransformValues operator+(const TransformValues& other) const;
    TransformValues operator-(const TransformValues& other) const;
    TransformValues operator*(float factor) const;
    TransformValues operator/(float divisor) const;
    friend TransformValues operator*(float factor, const TransformValues& pose) { return pose * factor; }

    // Within a hundred-thousandth.
    bool operator==(const TransformValues& other) const;
};

} // namespace game
