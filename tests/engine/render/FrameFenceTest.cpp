#include <array>

#include "engine/platform/Window.h"
#include "engine/render/gl/FrameFence.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class FrameFenceTest : public EngineTest {
protected:
    // A frame that fills the window with one grey.
    static void SendFrame(float grey) {
        const std::array<float, 4> fill{grey, grey, grey, 1};
        glClearBufferfv(GL_COLOR, 0, fill.data());
    }

    static float MiddleGrey() {
        std::array<uint8_t, 4> texel{};
        glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
        return texel[0] / 255.0f;
    }

    Window window{Window::Kind::OFFSCREEN};
};

// The driver may hold as many marked parts as it is allowed and no more, however many are sent; the oldest
// is waited for first.
TEST_F(FrameFenceTest, KeepsNoMorePartsBeingDrawnThanItIsAllowed) {
    FrameFence frames;
    frames.WaitUntilAhead(1);
    EXPECT_EQ(frames.Marked(), 0);
    for (int sent = 1; sent <= 4; ++sent) {
        frames.WaitUntilAhead(1);
        EXPECT_LE(frames.Marked(), 1);
        SendFrame(static_cast<float>(sent) / 4);
        frames.Set();
        EXPECT_EQ(frames.Marked(), std::min(sent, 2));
    }
    frames.Wait();
    EXPECT_EQ(frames.Marked(), 0);
    EXPECT_FLOAT_EQ(MiddleGrey(), 1);
}

} // namespace
} // namespace engine
