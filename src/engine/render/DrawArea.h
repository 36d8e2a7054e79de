#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

// A rectangle of real pixels in a framebuffer, from its bottom left corner.
struct DrawArea {
    // Widths of lines and sizes of pictures are written for a screen this high.
    static constexpr float REFERENCE_HEIGHT = 1080;

    Pixels origin{0};
    Pixels size{1};

    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
    float PixelScale() const { return static_cast<float>(size.y) / REFERENCE_HEIGHT; }
};

} // namespace engine
