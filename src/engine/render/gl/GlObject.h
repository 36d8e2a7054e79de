/*
 * Wraps generated OpenGL names in owners that can be moved but not copied, so that a name is
 * deleted once, with its last holder.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace engine {

// Owns one OpenGL object of a kind that is made and deleted by name.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    // Leaves the source with 0, which OpenGL's delete calls ignore.
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // The former object passes to the other holder and is deleted with it.
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject() { Delete(1, &name); }

    GLuint Name() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void SetEnabled(GLenum capability, bool enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace engine
