/*
 * Holds one GL program name from construction until it is deleted. Use has to come before Set: the
 * glUniform calls write to the program that is current, while Find looks the location up in this
 * one, so with another in use the value would go to the wrong place.
 */
#pragma once

#include <span>

#include <GLES3/gl3.h>

#include "engine/math/Math.h"

namespace engine {

class ProgramStore;

// A linked pair of shaders. Uniforms are set on the program that is in use.
class Program {
public:
    // Throws when the driver refuses the sources.
    Program(ProgramStore& store, const char* vertexSource, const char* fragmentSource);
    // A copy would delete the same name a second time.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) const {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }
    void Set(const char* uniform, std::span<const Vec4> values) const {
        glUniform4fv(Find(uniform), static_cast<GLsizei>(values.size()), &values.data()->x);
    }

private:
    // Gives -1 for a name that the linked program has no active uniform for, and glUniform calls
    // ignore -1 without an error.
    GLint Find(const char* uniform) const { return glGetUniformLocation(name, uniform); }

    GLuint name;
};

} // namespace engine
