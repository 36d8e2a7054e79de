/*
 * Clears an offscreen window to green, lets a rehearsal draw with the device's programs, and reads
 * pixels back to see that the window kept its colour. The device must report that some program had
 * not drawn before, or the rehearsal would prove nothing.
 */
#include <array>

#include "engine/platform/Window.h"
#include "engine/render/gl/Rehearsal.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class RehearsalTest : public EngineTest {
protected:
    static constexpr Pixels SIZE{64, 32};

    static std::array<uint8_t, 4> PixelAt(Pixels place) {
        std::array<uint8_t, 4> pixel{};
        glReadPixels(place.x, place.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    Window window{Window::Kind::OFFSCREEN};
    Device device{ProgramStore("")};
    // The painter returns an unpainted bitmap of the size asked for, so no real drawing is needed.
    TextureCache textures{[](const DrawList&, Pixels size, float) { return Bitmap(size); }};
};

TEST_F(RehearsalTest, EveryProgramHasDrawnAndNoPixelChanged) {
    const Vec4 green(0, 1, 0, 1);
    glClearBufferfv(GL_COLOR, 0, &green.x);
    ASSERT_FALSE(device.HasDrawnWithEveryProgram());

    Rehearsal(device, textures).Perform({.size = SIZE});

    EXPECT_TRUE(device.HasDrawnWithEveryProgram());
    GLint framebuffer = -1;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    EXPECT_EQ(framebuffer, 0) << "the pictures that it drew into are let go";
    // The places are one corner (0, 0), the middle (32, 16) and the opposite corner (63, 31).
    for (const Pixels& place : {Pixels(0), SIZE / 2, SIZE - 1}) {
        EXPECT_EQ(PixelAt(place), (std::array<uint8_t, 4>{0, 255, 0, 255}));
    }
}

} // namespace
} // namespace engine
