#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class Palette;
class Texture;

enum class Blend { OPAQUE, ALPHA, ADDITIVE };

// The two axes of a mesh's bounds that a picture is stretched over.
enum class Mapping { XY, ZY, XZ };

// A corner of a flat triangle. The position is in the world; uv (0, 0) is the picture's top left.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};

// How flat triangles are drawn. They are unlit, seen from both sides and never hide what is drawn later.
struct TriangleStyle {
    // None draws the vertices' colours alone.
    const Texture* texture = nullptr;
    Blend blend = Blend::ALPHA;
    // In the world a higher order lies over a lower one, and equal orders are drawn from far to near.
    int order = 0;
    // Drawn over bodies and scenery even when behind them.
    bool overlay = false;
    // The picture repeats outside uv 0..1. It then costs a draw call of its own.
    bool tiled = false;
    // The picture is blurry by nature, so it is never made larger than its own size.
    bool soft = false;
    // Only the magenta of the picture takes the vertices' colour; the rest keeps its own.
    bool keyed = false;
    // For a distance field: the value, 0..1, at which the shape ends. A lower one fattens the shape.
    std::optional<float> edge;
    // In the world: it lies behind all else, as the still part of a sky does. While a view's backdrop stays
    // the same, it is drawn once into a picture of the view, and that one picture is drawn in its place.
    bool backdrop = false;
};

// A line around a mesh's silhouette. The width is in pixels of a picture 1080 high; zero draws none.
struct Stroke {
    float width = 0;
    Color color{0, 0, 0, 1};
};

// How a mesh is drawn. The defaults are those of scenery.
struct MeshStyle {
    const Palette* palette = nullptr;
    // The colours in which the paints glow under `emission`; without it they glow in their own.
    const Palette* emissionPalette = nullptr;
    Color color{1, 1, 1, 1};
    Color emission{0, 0, 0, 1};
    Blend blend = Blend::OPAQUE;
    int order = 0;

    bool lit = true;
    bool fogged = true;
    bool castsShadow = false;
    bool twoSided = false;
    // Strength of the rim light and the highlight, 0..1.
    float shine = 0;
    // How far a translucent surface clears where it faces the eye, 0..1, as a bubble does.
    float hollow = 0;
    Stroke ink;
    Stroke outline;

    const Texture* texture = nullptr;
    Mapping mapping = Mapping::XY;
    Vec2 tiling{1};
    Vec2 textureOffset{0};
};

} // namespace engine
