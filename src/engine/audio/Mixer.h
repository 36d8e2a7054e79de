#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/BusLimiter.h"

namespace engine {

// A sound device and the voices that sound on it. Gains above 1 are honoured, and a bus limiter keeps their
// sum below full scale. Only one mixer can be open at a time. The game speaks to Audio and AudioSource.
class Mixer {
public:
    // Names one playing of a clip. It is never used again, so it is safe to keep after the clip ends.
    using VoiceId = uint64_t;
    static constexpr VoiceId NO_VOICE = 0;
    static constexpr int LOOPBACK_RATE = 44100;

    struct Playback {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    // Both return null when there is no such device.
    static std::unique_ptr<Mixer> OpenSpeakers();
    static std::unique_ptr<Mixer> OpenLoopback();
    ~Mixer();

    // When every voice is busy, the oldest one that does not loop gives way. A one-shot of a clip that has
    // only just started on another voice joins that voice, which takes the louder gain, and gets NO_VOICE:
    // identical waves started together would add up to twice the level and clip. At most three one-shots of
    // a clip sound at once: a fourth fades the oldest out.
    VoiceId Start(const AudioClip& clip, const Playback& playback);
    void Adjust(VoiceId id, const Playback& playback);
    void Stop(VoiceId id);
    bool HasEnded(VoiceId id);

    void SetVolume(float volume);
    void SetPaused(bool paused);

    // The next stretch of a loopback device's left channel, as the speakers would have it, limited and a few
    // milliseconds late. Such a device plays only when asked; one on the speakers gives silence here.
    std::vector<float> Listen(float seconds);
    // The same with both channels, left and right alternating.
    std::vector<float> ListenStereo(float seconds);

    // How much a loopback device's bus limiter has turned the mix down since last asked.
    BusLimiter::Reduction TakeLimiting();

    // Hears of every start until replaced by null: with the voice that sounds it (the twin's, for a joined
    // one-shot), or NO_VOICE when the clip cannot play. A tool that records the mix uses it to tell which
    // sound was meant to be heard when.
    using StartObserver = std::function<void(const AudioClip& clip, const Playback& playback, VoiceId id)>;
    void ObserveStarts(StartObserver observer) { startObserver = std::move(observer); }

private:
    struct Device;

    struct Voice {
        unsigned source = 0;
        VoiceId id = NO_VOICE;
        Playback playback;
    };

    explicit Mixer(std::unique_ptr<Device> device);

    Voice* Find(VoiceId id);
    static bool SoundsOneShotOf(const Voice& voice, unsigned buffer);
    Voice* JustStarted(unsigned buffer, const Playback& playback);
    void MakeRoomFor(unsigned buffer);
    Voice& LeastNeededVoice();
    unsigned BufferOf(const AudioClip& clip);
    void Apply(const Voice& voice) const;

    std::unique_ptr<Device> device;
    std::vector<Voice> voices;
    std::map<std::string, unsigned> buffers;
    VoiceId lastId = NO_VOICE;
    bool isPaused = false;
    StartObserver startObserver;
};

} // namespace engine
