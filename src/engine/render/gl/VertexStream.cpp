#include "engine/render/gl/VertexStream.h"

namespace engine {

VertexStream::VertexStream(GLsizei stride, std::initializer_list<Attribute> attributes,
                           const GlBuffer& indices) {
    Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              stride, reinterpret_cast<const void*>(attribute.offset));
    }
}

void VertexStream::Upload(std::span<const std::byte> bytes) const {
    if (bytes.empty())
        return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
}

} // namespace engine
