#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// The content of a 16-bit WAV file. Reading and writing throw a FatalError that names the file.
struct WavFile {
    int sampleRate = 0;
    int channels = 1;
    std::vector<int16_t> samples; // Left and right alternate.

    static WavFile Read(const std::filesystem::path& path);
    void Write(const std::filesystem::path& path) const;
};

} // namespace engine
