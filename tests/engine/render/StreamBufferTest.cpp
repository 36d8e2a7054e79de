/*
 * Writes runs of bytes into a stream buffer and maps the buffer to read them back at the offset
 * that Write returned. One test goes round a buffer of fixed capacity, the other makes it grow.
 * Both count the sizings, which shows that storage was not set again without need.
 */
#include <numeric>

#include "engine/platform/Window.h"
#include "engine/render/gl/StreamBuffer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class StreamBufferTest : public EngineTest {
protected:
    // What the buffer holds at an offset, as a draw would read it.
    static std::vector<std::byte> Read(const StreamBuffer& buffer, GLintptr offset, size_t size) {
        buffer.Bind();
        const auto* mapped = static_cast<const std::byte*>(
            glMapBufferRange(GL_ARRAY_BUFFER, offset, static_cast<GLsizeiptr>(size), GL_MAP_READ_BIT));
        // The bytes are copied before unmapping, after which the pointer is no longer valid.
        std::vector<std::byte> bytes(mapped, mapped + size);
        glUnmapBuffer(GL_ARRAY_BUFFER);
        return bytes;
    }

    // A different run of bytes for each count.
    static std::vector<std::byte> Bytes(size_t count) {
        std::vector<std::byte> bytes(count);
        // The run starts at the count's low eight bits and wraps past 255: 300 bytes start at 44,
        // 500 at 244. Data left by a write of another size is thus unlikely to pass for the new.
        std::iota(reinterpret_cast<uint8_t*>(bytes.data()), reinterpret_cast<uint8_t*>(bytes.data()) + count,
                  static_cast<uint8_t>(count));
        return bytes;
    }

    Window window{Window::Kind::OFFSCREEN};
};

TEST_F(StreamBufferTest, KeepsItsSizeWhileWritesGoRoundItAndEachLiesWhereItWasSaidTo) {
    constexpr GLsizeiptr CAPACITY = 1024;
    StreamBuffer buffer(GL_ARRAY_BUFFER, CAPACITY);
    // Round it several times, ending once on its last byte and once with an odd size.
    for (const size_t size : {300, 500, 224, 700, 1, 1024, 333, 333, 333, 640}) {
        const std::vector<std::byte> bytes = Bytes(size);
        const GLintptr offset = buffer.Write(bytes);
        EXPECT_LE(offset + static_cast<GLintptr>(size), CAPACITY);
        EXPECT_EQ(offset % 16, 0) << "any attribute may start there";
        EXPECT_EQ(Read(buffer, offset, size), bytes) << size;
    }
    EXPECT_EQ(buffer.Capacity(), CAPACITY);
    EXPECT_EQ(buffer.Sizings(), 1);
}

TEST_F(StreamBufferTest, GrowsToAPowerOfTwoOnlyForDataLargerThanItself) {
    StreamBuffer buffer(GL_ARRAY_BUFFER, 1024);
    const std::vector<std::byte> bytes = Bytes(1500);
    const GLintptr offset = buffer.Write(bytes);
    EXPECT_EQ(Read(buffer, offset, bytes.size()), bytes);
    EXPECT_EQ(buffer.Capacity(), 2048);
    buffer.Write(Bytes(1200));
    // After 1200 bytes another 2048 fit only from the start again, so this write must go round
    // rather than grow the buffer.
    buffer.Write(Bytes(2048));
    EXPECT_EQ(buffer.Capacity(), 2048);
    // One sizing is for the first 1024 bytes and one for the growth to 2048, the next power of two
    // above 1500.
    EXPECT_EQ(buffer.Sizings(), 2);
}

} // namespace
} // namespace engine
