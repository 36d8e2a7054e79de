#include "engine/render/gl/StreamBuffer.h"

#include <bit>

namespace engine {
namespace {

// Every offset suits any attribute and index type.
constexpr GLintptr ALIGNMENT = 16;

GLintptr Aligned(GLintptr offset) {
    return (offset + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
}

} // namespace

StreamBuffer::StreamBuffer(GLenum target, GLsizeiptr capacity) : target(target) {
    Specify(capacity);
}

GLintptr StreamBuffer::Write(std::span<const std::byte> bytes) {
    const auto size = static_cast<GLsizeiptr>(bytes.size());
    Bind();
    if (size > capacity) {
        Specify(static_cast<GLsizeiptr>(std::bit_ceil(bytes.size())));
    } else if (Aligned(used) + size > capacity) {
        // Not orphaned, which would have the driver allocate a fresh store every few frames: it holds back
        // the write until the draws that read what it replaces are done, and a software rasteriser has
        // read its vertices and indices by the time a draw call returns.
        used = 0;
    }
    const GLintptr offset = Aligned(used);
    glBufferSubData(target, offset, size, bytes.data());
    used = offset + size;
    return offset;
}

void StreamBuffer::Specify(GLsizeiptr bytes) {
    capacity = bytes;
    used = 0;
    ++sizings;
    Bind();
    glBufferData(target, capacity, nullptr, GL_STREAM_DRAW);
}

} // namespace engine
