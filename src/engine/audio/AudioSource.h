#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays its own clip, and any number of one-shots over it. Its volume, pitch and mute reach all that it
// is sounding. It is silent unless enabled on an active node, and takes no notice of the time scale.
class AudioSource : public Component {
public:
    void Bind(Fields& fields) override;

    // Starts the source's own clip from the beginning, or goes on from where it was paused.
    void Play();
    void Pause();
    // Ends the one-shots too.
    void Stop();
    // From Play until Pause or Stop, even if the clip has run out: the game never depends on a device.
    bool IsStarted() const { return state == State::STARTED; }

    // `volumeScale` multiplies the source's volume, and may be well above 1.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

    const AudioClip& Clip() const { return clip; }
    void SetClip(AudioClip clip); // Counts from the next start.
    float Volume() const { return volume; }
    void SetVolume(float volume);
    float Pitch() const { return pitch; }
    void SetPitch(float pitch);
    bool IsMuted() const { return mute; }
    void SetMuted(bool muted);
    void SetLoop(bool loop);

private:
    enum class State { STOPPED, STARTED, PAUSED };

    struct OneShot {
        Mixer::VoiceId voice;
        float volumeScale;
    };

    void OnEnable() override;
    void OnDisable() override;

    Mixer::VoiceId StartVoice(const AudioClip& sound, const Mixer::Playback& playback) const;
    Mixer::Playback OneShotPlayback(float volumeScale) const;
    Mixer::Playback ClipPlayback() const;
    void AdjustVoices();

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool autoplay = false;

    State state = State::STOPPED;
    Mixer::VoiceId clipVoice = Mixer::NO_VOICE;
    std::vector<OneShot> oneShots;
};

} // namespace engine
