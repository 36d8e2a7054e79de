#pragma once

#include "engine/base/PerRun.h"
#include "engine/math/Math.h"

namespace engine {

// The screen as the game sees it, in pixels from the bottom left. Its size is fixed at start, whatever
// becomes of the window.
class Screen {
public:
    static Vec2 Size() { return *size; }
    static float Width() { return size->x; }
    static float Height() { return size->y; }
    static float Ratio() { return size->x / size->y; }

    // Pixels to the inch, as on a phone of the usual width.
    static float Density() { return size->x / WIDTH_CM * 2.54f; }

    static int RefreshRate() { return refreshRate; }

    static void SetSize(Vec2 pixels) { size = pixels; }
    static void SetRefreshRate(int hertz) { refreshRate = hertz; }

private:
    static constexpr float WIDTH_CM = 7;

    static inline PerRun<Vec2> size{Vec2(540, 1080)};
    static inline PerRun<int> refreshRate{60};
};

} // namespace engine
