/*
 * Takes a character's outline in ems from the font, scales it to pixels, turns it into a distance
 * field and writes that to a place on a sheet. Find() does this at the first request for a
 * character and answers later ones from the map, blanks included.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/base/PerRun.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr float PIXELS_PER_EM = 56;
constexpr int SPREAD = 10;
constexpr int SHEET_SIDE = 2048;
// Any nearer to zero, and the corners of a glyph's quad would show.
constexpr float LOWEST_EDGE = 0.07f;

PerRun<GlyphAtlas> atlas;

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code) {
    const auto [entry, isNew] = atlas->glyphs.try_emplace(code);
    if (isNew) {
        entry->second = atlas->Make(code);
    }
    return entry->second;
}

float GlyphAtlas::EdgeAt(float ems) {
    // The outline itself is at 0.5. At 0.05 em outside, which is 2.8 pixels, the value is 0.5 -
    // 0.14 = 0.36; from about 0.154 em on, the floor holds.
    return std::max(0.5f - 0.5f * ems * PIXELS_PER_EM / SPREAD, LOWEST_EDGE);
}

GlyphAtlas::Glyph GlyphAtlas::Make(char32_t code) {
    std::vector<OutlineSegment> outline = Font::Standard().Outline(code);
    if (outline.empty()) {
        return {};
    }
    for (OutlineSegment& segment : outline) {
        segment = {segment.from * PIXELS_PER_EM, segment.to * PIXELS_PER_EM};
    }
    const DistanceField field = DistanceField::Of(outline, SPREAD);
    const Pixels size(field.width, field.height);
    const Pixels corner = Reserve(size);
    sheets.back().texture->WriteRegion(corner, size, field.pixels);

    const Vec2 bottomLeft = field.topLeft - Vec2(0, size.y);
    // The glyph keeps a plain pointer to the texture, which stays put when `sheets` grows because
    // the sheet holds it through a shared pointer.
    return {.sheet = sheets.back().texture.get(),
            .box = {bottomLeft / PIXELS_PER_EM, (bottomLeft + Vec2(size)) / PIXELS_PER_EM},
            .uvTopLeft = Vec2(corner) / Vec2(SHEET_SIDE),
            .uvBottomRight = Vec2(corner + size) / Vec2(SHEET_SIDE)};
}

// A place on the last sheet, which is a new one if the old one was full.
Pixels GlyphAtlas::Reserve(Pixels size) {
    if (const auto corner = sheets.empty() ? std::nullopt : sheets.back().packer.Place(size)) {
        return *corner;
    }
    sheets.push_back({std::make_shared<DistanceFieldTexture>(Pixels(SHEET_SIDE)), ShelfPacker(SHEET_SIDE)});
    // Throws if the field finds no place even on an empty sheet.
    return sheets.back().packer.Place(size).value();
}

} // namespace engine
