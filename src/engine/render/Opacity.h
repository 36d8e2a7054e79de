#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Bitmap.h"

namespace engine {

// Where a picture is wholly opaque, which tells the renderer what a quad of it hides, and where it shows at
// all, which tells it how much of a quad needs drawing. Each row keeps its longest opaque run only: that
// answers the rounded plates and panels that hide most of a screen, and errs only towards drawing what is
// hidden.
class Opacity {
public:
    Opacity() = default;
    explicit Opacity(const Bitmap& bitmap);

    // Whether a picture drawn with texture coordinates within the rectangle, (0, 0) being its top left,
    // shows not a single texel that lets anything through, however the sampler blends neighbours.
    bool IsOpaque(const Rect& uv) const;
    // The texture coordinates outside which a sampler reads only texels that are wholly clear, so that
    // drawing there changes nothing. Empty for a picture that is clear throughout.
    const Rect& Shown() const { return shown; }

private:
    // Opaque from the first pixel to before the end.
    struct Run {
        int first = 0;
        int end = 0;
    };

    Pixels size{0};
    std::vector<Run> rows;
    Rect shown{Vec2(0), Vec2(0)};
};

} // namespace engine
