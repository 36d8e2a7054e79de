/*
 * Turns a text layout into textured quads, going over the letters once per coat, from the lowest
 * coat to the face. AddLetter collects corners for as long as consecutive letters share a sheet
 * and an edge, and Flush hands them to the draw list under the current style. The corner buffer
 * and the style are shared by the coats, so DrawCoat ends with a flush.
 */
#include "engine/ui/text/TextPainter.h"

#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float EMS_PER_OUTLINE_WIDTH = 1.0f / 3;
// A light face on a dark outline reads thinner than it is, so even the regular weight is fattened.
constexpr float REGULAR_WEIGHT = 0.006f;
constexpr float BOLD_WEIGHT = 0.02f;
constexpr float ITALIC_SLANT = 0.12f;

} // namespace

void TextPainter::Draw(const TextLayout& layout, const Look& look, Color color) {
    // The lower coats fade sooner, or they would show through a fading face and blacken it.
    const float fade = Clamp01(color.a) * Clamp01(color.a);
    // The default width of 0.3 reaches 0.1 em.
    const float reach = look.outlineWidth * EMS_PER_OUTLINE_WIDTH;
    if (look.underlayColor.a > 0) {
        // At half alpha the outline keeps 0.25 of its own alpha and the underlay 0.0625.
        const Color underlay = look.underlayColor.WithAlpha(look.underlayColor.a * fade * fade);
        DrawCoat(layout, {underlay, reach, look.underlayOffset});
    }
    if (reach > 0) {
        DrawCoat(layout, {look.outlineColor.WithAlpha(look.outlineColor.a * fade), reach});
    }
    DrawCoat(layout, {.color = color, .paint = &look.paint});
}

void TextPainter::DrawCoat(const TextLayout& layout, const Coat& coat) {
    corners.reserve(layout.letters.size() * 4);
    for (const TextLayout::Placed& placed : layout.letters) {
        AddLetter(placed, coat);
    }
    Flush();
}

void TextPainter::AddLetter(const TextLayout::Placed& placed, const Coat& coat) {
    const Letter& letter = placed.letter;
    const GlyphAtlas::Glyph& glyph = GlyphAtlas::Find(letter.code);
    if (!glyph.sheet) {
        // The letter leaves a gap, since the layout has already moved the pen past it.
        return;
    }
    const float edge = GlyphAtlas::EdgeAt(coat.reach + (letter.bold ? BOLD_WEIGHT : REGULAR_WEIGHT));
    if (style.texture != glyph.sheet || style.edge != edge) {
        // The waiting corners belong to the old style, so they must go out before it changes.
        Flush();
        style.texture = glyph.sheet;
        style.edge = edge;
    }
    for (const Vec2& share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        Vec2 point = glyph.box.PointAt(share);
        const float rise = point.y - TextLayout::MIDDLE;
        // Slanting about the middle of the line keeps the letter in place: half an em above it
        // shifts by 0.06 em to the right, half an em below by as much to the left.
        point.x += letter.italic ? rise * ITALIC_SLANT : 0;

        Color color = coat.color;
        if (coat.paint) {
            // A colour tag replaces both the paint and the text's colour, but still takes the
            // text's alpha, so tagged letters fade with the rest.
            color = letter.color ? *letter.color * Color::WHITE.WithAlpha(color.a)
                                 : color * coat.paint->At(0.5f + rise);
        }
        corners.push_back({toWorld * Vec4(placed.origin + (point + coat.offset) * placed.size, 0, 1),
                           glm::mix(glyph.uvTopLeft, glyph.uvBottomRight, Vec2(share.x, 1 - share.y)),
                           color});
    }
}

void TextPainter::Flush() {
    if (!corners.empty()) {
        list.AddQuads(corners, style);
        corners.clear();
    }
}

} // namespace engine
