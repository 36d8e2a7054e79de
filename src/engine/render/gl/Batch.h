#pragma once

#include <optional>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/math/Rect.h"
#include "engine/render/PackedColor.h"

namespace engine {

using Indices = std::vector<uint32_t>;

// The vertex layouts of Shaders.h.
struct LitVertex {
    Vec3 position;
    Vec3 normal;
    Vec4 diffuse;
    Vec3 emission;
    Vec2 uv;
    PackedColor finish;
};

struct HullVertex {
    Vec3 position;
    float width;
    Vec3 normal;
    PackedColor color;
};

struct FlatVertex {
    Vec4 clipPosition;
    Vec3 uvAndSetting;
    PackedColor color;
};

// Triangles that are drawn with the same settings, in one call and one more for each kind of line.
struct Batch {
    enum class Kind { SOLID_MESH, TRANSLUCENT_MESH, SPRITES, DISTANCE_FIELD };

    struct Settings {
        Kind kind = Kind::SPRITES;
        GLuint texture = 0;
        bool depthTested = true;
        bool outlined = false;
        // In clip space.
        std::optional<Rect> clip;

        bool operator==(const Settings&) const = default;
    };

    Settings settings;
    // What it covers in clip space; empty when its order against other batches does not matter.
    std::vector<Rect> areas;
    Indices surface;
    Indices ink;
    Indices outline;
};

// One view's triangles as the graphics driver takes them.
struct Geometry {
    std::vector<LitVertex> lit;
    std::vector<HullVertex> hull;
    std::vector<FlatVertex> flat;
    // Drawn first, before the shadows fall on them. A canvas has none.
    std::vector<Batch> opaque;
    Indices shadows;
    // Drawn after the shadows, behind everything that follows; a picture of them may stand in for them.
    std::vector<Batch> backdrop;
    // The depth, in normalised device coordinates, of the farthest vertex of the backdrop.
    float backdropDepth = -1;
    // Drawn last, in order.
    std::vector<Batch> ordered;
};

} // namespace engine
