#include "engine/render/gl/Program.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/render/gl/Shaders.h"

namespace engine {

namespace {

using InfoLog = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array sources{stage == GL_VERTEX_SHADER ? shaders::VERTEX_PRELUDE : shaders::FRAGMENT_PRELUDE,
                             source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log.data());
    }
}

} // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);

    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("The graphics driver could not link shaders: ") + log.data());
    }
}

} // namespace engine
