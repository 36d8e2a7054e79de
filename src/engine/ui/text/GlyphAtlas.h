#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/DistanceFieldTexture.h"
#include "engine/render/ShelfPacker.h"

namespace engine {

// The distance fields of the standard font's characters, made on first need and packed on sheets.
// One field serves every size, outline and weight.
class GlyphAtlas {
public:
    struct Glyph {
        const Texture* sheet = nullptr; // None for a blank.
        Rect box;                       // In ems from the pen, with the field's margin.
        Vec2 uvTopLeft;
        Vec2 uvBottomRight;
    };

    static const Glyph& Find(char32_t code);

    // The field's value at that many ems outside a glyph, as far out as the field reaches.
    static float EdgeAt(float ems);

private:
    struct Sheet {
        std::shared_ptr<DistanceFieldTexture> texture;
        ShelfPacker packer;
    };

    Glyph Make(char32_t code);
    Pixels Reserve(Pixels size);

    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<Sheet> sheets;
};

} // namespace engine
