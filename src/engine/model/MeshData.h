#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace engine {

// A corner of a surface: where it is, which way it faces, and its baked shade and paint.
struct MeshVertex {
    static constexpr std::uint8_t NO_PAINT = 255;

    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    // The baked shading, which may exceed 1. It multiplies the paint, or is the whole colour when there is
    // none.
    Vec3 color{1.0f};
    // The share of the colour that ignores the light, 0 to 1.
    float glow = 0.0f;
    // An index into MeshData::paints.
    std::uint8_t paint = NO_PAINT;
};

// A corner of the shell that draws the ink line. Its faces share it, so the shell has no cracks when it is
// pushed out along the normal, and far fewer vertices than the surface.
struct HullPoint {
    Vec3 position{0.0f};
    Vec3 normal{0.0f};
};

// Triangles ready to be drawn. For a triangle a, b, c, cross(b - a, c - a) points outwards, which in our
// left-handed space is clockwise as seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // Only of the shapes that take an ink line.
    std::vector<HullPoint> hullPoints;
    std::vector<std::uint32_t> hullIndices;
    // The names of the paints in use; a material's palette gives them their colours.
    std::vector<std::string> paints;
    Bounds bounds;
};

} // namespace engine
