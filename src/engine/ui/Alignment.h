#pragma once

#include "engine/math/Math.h"

namespace engine {

// Where something lies in a box that is larger than itself.
enum class Alignment { BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, LEFT, CENTER, RIGHT, TOP_LEFT, TOP, TOP_RIGHT };

// As fractions of the box, from (0, 0) at the bottom left.
inline Vec2 FractionsOf(Alignment alignment) {
    const int place = static_cast<int>(alignment);
    return Vec2(place % 3, place / 3) / 2.0f;
}

} // namespace engine
