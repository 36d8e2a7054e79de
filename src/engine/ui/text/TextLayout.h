#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/text/RichText.h"

namespace engine {

class Font;

// Letters broken into lines and placed in a box, at the largest size that fits it.
struct TextLayout {
    struct Rules {
        Vec2 box{0};      // a side of 0 sets no limit
        Vec2 align{0.5f}; // (0, 0) is bottom left
        float size = 24;
        float minSize = 18;
        float lineSpacing = 1.2f;
        bool wrap = false;
    };

    struct Placed {
        Letter letter;
        Vec2 origin; // on the baseline, from the box's bottom left corner
        float size;
    };

    // How far above the baseline the middle of a line lies, in ems.
    static constexpr float MIDDLE = 0.39f;

    static TextLayout Of(std::span<const Letter> letters, const Rules& rules, Font& font);

    std::vector<Placed> letters;
    Vec2 extent{0};
    float size = 0; // after shrinking
    bool fits = true;
};

} // namespace engine
