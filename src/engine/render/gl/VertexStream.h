#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/gl/StreamBuffer.h"

namespace engine {

// Vertices of one layout that are sent anew for every view, into a buffer that keeps its size.
class VertexStream {
public:
    // One attribute, at the location of its place in the list. Bytes are read as shares of 255.
    struct Attribute {
        GLint components;
        GLenum type;
        std::size_t offset;
    };

    // `capacity` in bytes.
    VertexStream(GLsizei stride, std::vector<Attribute> attributes, const StreamBuffer& indices,
                 GLsizeiptr capacity);

    void Upload(std::span<const std::byte> bytes);
    void Bind() const { glBindVertexArray(layout.Name()); }
    const StreamBuffer& Buffer() const { return buffer; }

private:
    // The layout reads from where the last upload went.
    void PointAt(GLintptr start) const;

    GLsizei stride;
    std::vector<Attribute> attributes;
    GlVertexArray layout;
    StreamBuffer buffer;
};

} // namespace engine
