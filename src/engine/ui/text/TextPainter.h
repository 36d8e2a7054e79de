#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/ColorPair.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

// Draws a laid-out text as three coats of the same glyphs: the underlay, the outline and the face.
class TextPainter {
public:
    struct Look {
        ColorPair paint;
        float outlineWidth = 0.3f; // 1 would be a third of the font size.
        Color outlineColor{0.07f, 0.08f, 0.17f, 1};
        Color underlayColor{0.07f, 0.08f, 0.17f, 1};
        Vec2 underlayOffset{0, -0.08f}; // In ems.
    };

    // `toWorld` leads from the layout's space, whose origin is the bottom left corner of its box.
    TextPainter(DrawList& list, const Mat4& toWorld, const TriangleStyle& style)
        : list(list), toWorld(toWorld), style(style) {}

    void Draw(const TextLayout& layout, const Look& look, Color color);

private:
    struct Coat {
        Color color;
        float reach = 0; // How far it stands out from the face, in ems.
        Vec2 offset;
        const ColorPair* paint = nullptr; // Only the face has one, and only the face heeds colour tags.
    };

    void DrawCoat(const TextLayout& layout, const Coat& coat);
    void AddLetter(const TextLayout::Placed& placed, const Coat& coat);
    void Flush();

    DrawList& list;
    Mat4 toWorld;
    TriangleStyle style;
    std::vector<Vertex> corners;
};

} // namespace engine
