#pragma once

#include <span>

#include "engine/render/gl/GlObject.h"

namespace engine {

// A buffer that takes new data in every frame and keeps its size, so that the driver allocates nothing once
// the first frames are drawn and leaves no holes in the heap. Each write goes after the one before, and one
// that does not fit in what is left starts again at the beginning. Only data larger than the whole buffer
// gives it a new size: the next power of two.
class StreamBuffer {
public:
    // `capacity` in bytes.
    StreamBuffer(GLenum target, GLsizeiptr capacity);

    // Binds the buffer to its target and gives the offset in bytes at which the data now lies.
    GLintptr Write(std::span<const std::byte> bytes);
    void Bind() const { glBindBuffer(target, buffer.Name()); }

    GLsizeiptr Capacity() const { return capacity; }
    // How often its size was given, the first time included.
    int Sizings() const { return sizings; }

private:
    void Specify(GLsizeiptr bytes);

    GLenum target;
    GlBuffer buffer;
    GLsizeiptr capacity = 0;
    GLintptr used = 0;
    int sizings = 0;
};

} // namespace engine
