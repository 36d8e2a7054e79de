#pragma once

#include <span>

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/render/DrawStyle.h"
#include "engine/render/Texture.h"

namespace engine {

class DrawList;
class Fields;

// The look of a band along a path, which lines and trails share.
class Ribbon {
public:
    struct Point {
        Vec3 position{0};
        // 0 at the head and 1 at the tail.
        float along = 0;
        // From the path to the band's far edge. When zero the band lies on the path and faces the camera.
        Vec3 span{0};
    };

    // Names its fields among those of its owner.
    void Bind(Fields& fields);
    void Draw(DrawList& list, std::span<const Point> points) const;
    void WarmUp(DrawList& list) const;

    void SetColor(Color newColor) { color = newColor; }
    void SetWidth(float newWidth) { width = newWidth; }

private:
    // From one edge to the other.
    using CrossSection = std::array<Vertex, 3>;

    CrossSection SectionAt(const Point& point, Vec3 sideways) const;

    float width = 0.1f;
    Curve widths;
    Color color;
    Gradient colors;
    TexturePtr picture;
    Blend blend = Blend::ADDITIVE;
    int order = 0;
};

} // namespace engine
