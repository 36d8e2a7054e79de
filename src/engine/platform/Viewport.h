#pragma once

#include "engine/math/Math.h"

namespace engine {

// The part of a window that shows the screen, in real pixels from the window's bottom left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The largest centred rectangle of the screen's shape that fits the window.
    static Viewport Letterbox(Vec2 screenSize, Vec2 windowSize);

    // From a window pixel to the logical screen. A point on the bars lands outside the screen.
    Vec2 ToScreen(Vec2 pixel, Vec2 screenSize) const;
};

} // namespace engine
