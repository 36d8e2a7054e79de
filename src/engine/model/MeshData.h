#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace engine {

struct MeshVertex {
    static constexpr std::uint8_t NO_PAINT = 255;

    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    // The same for all vertices of one corner, so that a hull pushed out along it has no cracks.
    // Zero on details that take no ink line.
    Vec3 inkNormal{0.0f};
    // The baked shading, which may exceed 1. It multiplies the paint, or is the whole colour when there is
    // none.
    Vec3 color{1.0f};
    // The share of the colour that ignores the light, 0 to 1.
    float glow = 0.0f;
    // An index into MeshData::paints.
    std::uint8_t paint = NO_PAINT;
};

// Triangles ready to be drawn. For a triangle a, b, c, cross(b - a, c - a) points outwards, which in our
// left-handed space is clockwise as seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // The names of the paints in use; a material's palette gives them their colours.
    std::vector<std::string> paints;
    Bounds bounds;
};

} // namespace engine
