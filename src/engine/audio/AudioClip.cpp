/*
 * Turns a sound's name into a clip by looking for its .wav file in the sound folder, without
 * reading any samples.
 */
#include "engine/audio/AudioClip.h"

#include <memory>

#include <SDL_filesystem.h>
#include <fmt/format.h>

#include "engine/base/PerRun.h"
#include "engine/data/Data.h"

namespace engine {
namespace {

PerRun<std::filesystem::path> soundFolder;

std::filesystem::path ProgramFolder() {
    // SDL allocates this string, so SDL_free has to release it. If SDL returns null, the current
    // directory serves instead.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetBasePath(), SDL_free);
    return path ? path.get() : ".";
}

} // namespace

AudioClip AudioClip::Find(std::string_view name) {
    AudioClip clip;
    clip.name = name;
    // With an error code, a failed lookup does not throw and counts as a missing sound.
    std::error_code error;
    return std::filesystem::is_regular_file(clip.Path(), error) ? clip : AudioClip();
}

const std::filesystem::path& AudioClip::Folder() {
    // An empty path means that no folder is chosen yet, so the default is worked out at first use.
    if (soundFolder->empty()) {
        soundFolder = ProgramFolder() / "sounds";
    }
    return *soundFolder;
}

void AudioClip::SetFolder(std::filesystem::path folder) {
    soundFolder = std::move(folder);
}

std::filesystem::path AudioClip::Path() const {
    return Folder() / (name + ".wav");
}

void ReadValue(const Data& data, AudioClip& clip) {
    clip = AudioClip::Find(data.Text());
    if (!clip) {
        data.Fail(fmt::format("there is no sound '{}'; if its recipe is new, build the target 'sounds'",
                              data.Text()));
    }
}

} // namespace engine
