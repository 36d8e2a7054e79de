/*
 * Fits the screen's shape into a window and maps window pixels back through that rectangle to
 * screen units.
 */
#include "engine/platform/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Viewport::Letterbox(Vec2 screenSize, Vec2 windowSize) {
    const float scale = std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y);
    // Rounding can bring a very thin side to 0, which ToScreen would divide by, so one pixel is
    // the least.
    const int width = std::max(1, static_cast<int>(std::lround(screenSize.x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(screenSize.y * scale)));
    return {(static_cast<int>(windowSize.x) - width) / 2, (static_cast<int>(windowSize.y) - height) / 2,
            width, height};
}

Vec2 Viewport::ToScreen(Vec2 pixel, Vec2 screenSize) const {
    return (pixel - Vec2(x, y)) * screenSize / Vec2(width, height);
}

} // namespace engine
