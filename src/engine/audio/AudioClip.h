#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Data;

// A sound, known by the name of its recipe (docs/content/sound.md). It is a small value that may be
// empty, and playing an empty one does nothing. The samples are loaded when it is first heard.
class AudioClip {
public:
    AudioClip() = default;

    // Empty when there is no such sound.
    static AudioClip Find(std::string_view name);

    // Where the sounds are: at first the folder "sounds" beside the program, where the build puts them.
    static const std::filesystem::path& Folder();
    static void SetFolder(std::filesystem::path folder);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return name; }
    std::filesystem::path Path() const;

private:
    std::string name;
};

void ReadValue(const Data& data, AudioClip& clip);

} // namespace engine
