/*
 * Links pairs of shaders, and saves the driver's binary of each so that a later start can load it
 * instead of compiling. Link hashes the sources and the driver's names into a key, which names the
 * file, and asks Load for it first. When Load gives 0, LinkSources compiles and Keep writes the
 * result for next time. An empty folder turns all file work off. Trouble with a file only leads
 * back to the sources, while sources that fail to compile or link throw.
 */
#include "engine/render/gl/ProgramStore.h"

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/platform/Files.h"
#include "engine/render/gl/Shaders.h"

namespace engine {
namespace {

using InfoLog = std::array<char, 2048>;

// Changes whenever the layout of a file does.
constexpr std::array<char, 8> MAGIC{'C', 'G', 'P', 'R', 'O', 'G', '0', '1'};

// Copied to and from the file as raw bytes, ahead of the binary, so the order and sizes of the
// fields are the file's format: 8 + 8 + 8 + 4 + 4 = 32 bytes with no padding between them.
struct Header {
    std::array<char, 8> magic = MAGIC;
    uint64_t key = 0;
    uint64_t checksum = 0;
    uint32_t format = 0;
    uint32_t size = 0;
};

uint64_t Checksum(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes);
}

// glGetString gives null on an error, and a std::string must not be built from null.
std::string DriverText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// The same sources on the same driver give the same key.
uint64_t KeyOf(const char* vertexSource, const char* fragmentSource) {
    // The preludes count too, since they are compiled with each source: an edit to one changes the
    // key of every program. The driver's version does the same after an update, so an older binary
    // is not even looked up.
    const std::string all = fmt::format("{}{}\n\n{}{}\n\n{}\n{}\n{}", shaders::VERTEX_PRELUDE, vertexSource,
                                        shaders::FRAGMENT_PRELUDE, fragmentSource, DriverText(GL_VENDOR),
                                        DriverText(GL_RENDERER), DriverText(GL_VERSION));
    return Checksum(all);
}

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the two strings in this order. The prelude has to be first because it opens with
    // #version, which may not follow other code. With null for the lengths, each string is read up
    // to its terminating zero.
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

bool IsLinked(GLuint program) {
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked != 0;
}

GLuint LinkSources(const char* vertexSource, const char* fragmentSource, bool retrievable) {
    const GLuint program = glCreateProgram();
    // The hint takes effect at the next link, so it has to be set before glLinkProgram. Without it
    // the driver may have no binary to hand to Keep.
    if (retrievable) {
        glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    }
    Attach(program, GL_VERTEX_SHADER, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    if (!IsLinked(program)) {
        InfoLog log{};
        // The log belongs to the program, so it is copied out before the program is deleted.
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("The graphics driver could not link shaders: ") + log.data());
    }
    return program;
}

// OpenGL ES 3 allows a driver to list no binary formats at all, and then there is nothing to save
// or load.
bool OffersBinaries() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

} // namespace

// Inside the initialiser, folder means the parameter, not the member. An empty one is settled
// first, without asking the driver. Otherwise a GL context has to be current already.
ProgramStore::ProgramStore(std::filesystem::path folder)
    : folder(!folder.empty() && OffersBinaries() ? std::move(folder) : std::filesystem::path()) {}

GLuint ProgramStore::Link(const char* vertexSource, const char* fragmentSource) {
    if (folder.empty()) {
        return LinkSources(vertexSource, fragmentSource, false);
    }
    const uint64_t key = KeyOf(vertexSource, fragmentSource);
    const std::filesystem::path file = folder / fmt::format("{:016x}.program", key);
    // GL never names a program 0, so Load can use it for a miss.
    if (const GLuint program = Load(file, key)) {
        ++loaded;
        return program;
    }
    const GLuint program = LinkSources(vertexSource, fragmentSource, true);
    Keep(file, key, program);
    return program;
}

GLuint ProgramStore::Load(const std::filesystem::path& file, uint64_t key) const {
    const std::optional<std::string> bytes = Files::Read(file);
    Header header;
    // Anything shorter than a header is turned down before the copy below, which would read past
    // its end.
    if (!bytes || bytes->size() < sizeof(header)) {
        return 0;
    }
    std::memcpy(&header, bytes->data(), sizeof(header));
    const std::string_view binary = std::string_view(*bytes).substr(sizeof(header));
    // The size finds a file that was cut short: one of 1032 bytes has to say 1000 here, as the
    // header takes 32. The key finds a file under another program's name, and the checksum finds
    // changed bytes.
    if (header.magic != MAGIC || header.key != key || header.size != binary.size() ||
        header.checksum != Checksum(binary)) {
        return 0;
    }
    const GLuint program = glCreateProgram();
    glProgramBinary(program, header.format, binary.data(), static_cast<GLsizei>(binary.size()));
    // A driver reports a binary that it won't take through the link status, just like a failed
    // link.
    if (!IsLinked(program)) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Through a file of its own, so that a start that is cut short leaves no half of one. A store that can't be
// written to only costs the next start its time.
void ProgramStore::Keep(const std::filesystem::path& file, uint64_t key, GLuint program) const {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    std::string binary(static_cast<size_t>(length), '\0');
    Header header{.key = key};
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &header.format, binary.data());
    if (written <= 0) {
        return;
    }
    // The length asked for beforehand only sizes the buffer. What was written is what counts, and
    // the size and checksum below have to be taken after this cut, or Load would turn the file
    // down.
    binary.resize(static_cast<size_t>(written));
    header.size = static_cast<uint32_t>(binary.size());
    header.checksum = Checksum(binary);

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path partial = std::filesystem::path(file).concat(".partial");
    {
        // The stream lives only in this block, so the file is flushed and closed before it is
        // renamed.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof(header));
        out.write(binary.data(), static_cast<std::streamsize>(binary.size()));
        if (!out) {
            return;
        }
    }
    // Takes the place of a file already there, such as one that Load has just turned down.
    std::filesystem::rename(partial, file, error);
}

} // namespace engine
