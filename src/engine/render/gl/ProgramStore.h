#pragma once

#include <filesystem>

#include <GLES3/gl3.h>

namespace engine {

// Programs as the driver linked them, kept in files so that a later start compiles and links nothing. A file
// is named after the sources and the driver, and checked when it is read: one that does not match, or that
// the driver refuses, as after an update, is linked anew from the sources and replaced.
class ProgramStore {
public:
    // Keeps nothing when the folder is empty or the driver offers no form of its own.
    explicit ProgramStore(std::filesystem::path folder);

    // A linked program of the two shaders, each after its prelude. Throws when the driver refuses them.
    GLuint Link(const char* vertexSource, const char* fragmentSource);

    // How many of the links were read from a file.
    int Loaded() const { return loaded; }

private:
    GLuint Load(const std::filesystem::path& file, uint64_t key) const;
    void Keep(const std::filesystem::path& file, uint64_t key, GLuint program) const;

    std::filesystem::path folder;
    int loaded = 0;
};

} // namespace engine
