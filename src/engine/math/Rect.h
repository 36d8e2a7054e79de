#pragma once

#include "engine/math/Math.h"

namespace engine {

// An upright rectangle, from its bottom left corner to its top right one.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    // The point at that fraction of the width and the height.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace engine
