/*
 * Converts between 16-bit PCM WAV files and a vector of samples. Read lets SDL parse the file and
 * copies the samples out of its buffer; Write puts the header together field by field through Put
 * and appends the samples as one block.
 */
#include "engine/audio/WavFile.h"

#include <bit>
#include <fstream>
#include <memory>

#include <SDL_audio.h>
#include <fmt/format.h>

#include "engine/base/FatalError.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are written as they lie in memory");

constexpr uint32_t FORMAT_CHUNK_SIZE = 16;
// Counts the header bytes after the RIFF size field: 4 for "WAVE", 8 + 16 for the format chunk and
// 8 for the head of the data chunk.
constexpr uint32_t HEADER_SIZE_AFTER_RIFF = 36;
constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t BITS_PER_SAMPLE = 16;

// Callers name Integer explicitly, because its size decides how many bytes the field takes in the
// file.
template <class Integer>
void Put(std::ostream& stream, Integer value) {
    stream.write(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

WavFile WavFile::Read(const std::filesystem::path& path) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    const bool isLoaded = SDL_LoadWAV(path.c_str(), &format, &bytes, &size) != nullptr;
    // Frees SDL's buffer on every way out, the throw below included.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);
    if (!isLoaded || format.format != AUDIO_S16LSB || format.channels > 2) {
        throw FatalError(fmt::format("cannot read the sound {}; delete it and build again", path.string()));
    }
    const auto* first = reinterpret_cast<const int16_t*>(bytes);
    // The size is in bytes: 8 bytes make 4 samples, or 2 stereo frames.
    return {format.freq, format.channels, {first, first + size / sizeof(int16_t)}};
}

void WavFile::Write(const std::filesystem::path& path) const {
    const auto size = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    const auto frameSize = static_cast<uint16_t>(channels * sizeof(int16_t));

    std::ofstream stream(path, std::ios::binary);
    stream << "RIFF";
    Put<uint32_t>(stream, HEADER_SIZE_AFTER_RIFF + size);
    stream << "WAVEfmt ";
    Put<uint32_t>(stream, FORMAT_CHUNK_SIZE);
    Put<uint16_t>(stream, FORMAT_PCM);
    Put<uint16_t>(stream, channels);
    Put<uint32_t>(stream, sampleRate);
    Put<uint32_t>(stream, sampleRate * frameSize);
    Put<uint16_t>(stream, frameSize);
    Put<uint16_t>(stream, BITS_PER_SAMPLE);
    stream << "data";
    Put<uint32_t>(stream, size);
    stream.write(reinterpret_cast<const char*>(samples.data()), size);
    // Flushing brings out errors of buffered writes. An earlier failure, such as a file that did
    // not open, stays in the stream's state and shows here too.
    if (!stream.flush()) {
        throw FatalError(fmt::format("cannot write the sound {}", path.string()));
    }
}

} // namespace engine
