/*
 * Writes each upload into a reused buffer and then points the vertex array at the place where it
 * landed, so that draws count their vertices from zero.
 */
#include "engine/render/gl/VertexStream.h"

namespace engine {

VertexStream::VertexStream(GLsizei stride, std::vector<Attribute> attributes, const StreamBuffer& indices,
                           GLsizeiptr capacity)
    : stride(stride), attributes(std::move(attributes)), buffer(GL_ARRAY_BUFFER, capacity) {
    Bind();
    // A vertex array records the index buffer that is bound while it is current, so this has to
    // follow Bind.
    indices.Bind();
    for (GLuint location = 0; location < this->attributes.size(); ++location) {
        glEnableVertexAttribArray(location);
    }
    PointAt(0);
}

void VertexStream::Upload(std::span<const std::byte> bytes) {
    if (bytes.empty())
        return;
    Bind();
    PointAt(buffer.Write(bytes));
}

void VertexStream::PointAt(GLintptr start) const {
    buffer.Bind();
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glVertexAttribPointer(
            location++, attribute.components, attribute.type, attribute.type != GL_FLOAT, stride,
            reinterpret_cast<const void*>(static_cast<std::size_t>(start) + attribute.offset));
    }
}

} // namespace engine
