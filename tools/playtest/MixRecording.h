#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace tools {

// Hears the game's whole mix through a loopback device, a frame at a time as it is played, and notes every
// cue that starts. At the end it writes the mix to a stereo WAV file and measures it: the peak, and how
// loud each cue was against what sounded around it, so that a cue nobody could hear stands out.
class MixRecording {
public:
    // One clip, over all the times it was started.
    struct Group {
        std::string clip;
        int count = 0;
        // As heard, in decibels of the loudest fifth of a second: its loudest and its quietest playing, and
        // the whole mix over the quietest.
        float loudest = 0;
        float quietest = 0;
        float against = 0;
    };

    struct Report {
        float seconds = 0;
        float peak = 0;                     // Of the mix, 1 being full scale.
        float peakTime = 0;                 // In seconds.
        std::vector<std::string> peakClips; // The cues sounding at the peak, the latest first.
        float loudness = 0;                 // Of the loudest fifth of a second.
        float mixingCost = 0;               // Milliseconds that the mixer took over a second of sound.
        float limitedSeconds = 0;           // How long the bus limiter turned the mix down,
        float deepestCut = 0;               // and by how many decibels at most.
        std::vector<Group> groups;
        // Clipping, and cues that were started but could not be heard.
        std::vector<std::string> faults;
    };

    // Must come before the game's first sound, or whatever already plays is missed.
    explicit MixRecording(std::filesystem::path file);
    ~MixRecording();
    MixRecording(const MixRecording&) = delete;
    MixRecording& operator=(const MixRecording&) = delete;

    void Hear(float seconds);
    // Writes the file.
    Report Finish();

private:
    struct Cue {
        std::string clip;
        float gain = 0; // With the listener's volume.
        float pitch = 1;
        size_t start = 0; // In frames of the recording.
        bool isPlayed = false;
    };

    void Note(const engine::AudioClip& clip, const engine::Mixer::Playback& playback, bool isPlayed);
    std::vector<std::vector<float>> Stretch(size_t start, size_t frames) const;
    const std::vector<std::vector<float>>& Samples(const std::string& clip);
    void Judge(const Cue& cue, Report& report);
    float LoudnessOf(const Cue& cue);
    size_t LengthOf(const Cue& cue); // In frames, as played.
    float LoudnessAround(const Cue& cue);

    std::filesystem::path file;
    double mixingSeconds = 0;
    engine::BusLimiter::Reduction limiting;
    std::vector<float> mix; // Left and right alternate.
    std::vector<Cue> cues;
    std::map<std::string, std::vector<std::vector<float>>> clips;
};

} // namespace tools
