#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// One straight piece of a closed outline.
struct OutlineSegment {
    Vec2 from;
    Vec2 to;
};

// A picture of the distance to an outline: 0.5 on it, rising to 1 inside and falling to 0 outside.
// FreeType can make these too, but takes 3 to 10 ms for a Chinese glyph, which start-up cannot afford.
struct DistanceField {
    // The outline is in pixels, y up. `spread` is the distance at which the values reach 0 and 1.
    static DistanceField Of(std::span<const OutlineSegment> outline, int spread);

    Vec2 topLeft{0}; // in the outline's space
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // top row first
};

} // namespace engine
