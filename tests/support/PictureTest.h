#pragma once

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace engine {

// A running engine that can draw, off the screen.
class PictureTest : public EngineTest {
protected:
    // Draws the scene at the screen's size.
    void Shoot() { picture = renderer.Capture(Screen::Size()); }

    // Of the last picture, at a screen point.
    Color At(Vec2 point) const { return picture.At(Pixels(point.x, Screen::Height() - 1 - point.y)); }

    Window window{Window::Kind::OFFSCREEN};
    Renderer renderer;
    Bitmap picture;
};

MATCHER_P(LooksLike, hex, "") {
    constexpr float TOLERANCE = 0.03f;
    *result_listener << fmt::format("is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
    const Color difference = arg - Color::FromHex(hex).value();
    return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) < TOLERANCE;
}

} // namespace engine
