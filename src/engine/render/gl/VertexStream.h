#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "engine/render/gl/GlObject.h"

namespace engine {

// Vertices of one layout that are sent anew for every view.
class VertexStream {
public:
    // One attribute, at the location of its place in the list. Bytes are read as shares of 255.
    struct Attribute {
        GLint components;
        GLenum type;
        std::size_t offset;
    };

    VertexStream(GLsizei stride, std::initializer_list<Attribute> attributes, const GlBuffer& indices);

    void Upload(std::span<const std::byte> bytes) const;
    void Bind() const { glBindVertexArray(layout.Name()); }

private:
    GlVertexArray layout;
    GlBuffer buffer;
};

} // namespace engine
