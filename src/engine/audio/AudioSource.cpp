/*
 * Keeps what a source should sound like and passes it to the mixer's voices. Setters change a
 * field and then adjust the running voices, and the state follows the calls alone, so it is the
 * same with or without a mixer.
 */
#include "engine/audio/AudioSource.h"

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/data/Fields.h"
#include "engine/platform/CallLog.h"

namespace engine {

void AudioSource::Bind(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Optional("loop", loop);
    fields.Optional("mute", mute);
    fields.Optional("autoplay", autoplay);
}

void AudioSource::Play() {
    if (!IsLive() || !clip) {
        return;
    }
    // The state changes before any playback is made, because ClipPlayback reads 'paused' from it.
    // A paused voice thus resumes, while a started or stopped source goes on to a fresh start.
    if (std::exchange(state, State::STARTED) == State::PAUSED) {
        AdjustVoices();
        return;
    }
    if (Mixer* mixer = Audio::GetMixer()) {
        mixer->Stop(clipVoice);
    }
    clipVoice = StartVoice(clip, ClipPlayback());
}

// Only the clip's voice pauses. One-shots play on, as their playback never carries 'paused'.
void AudioSource::Pause() {
    if (state == State::STARTED) {
        state = State::PAUSED;
        AdjustVoices();
    }
}

void AudioSource::Stop() {
    if (Mixer* mixer = Audio::GetMixer()) {
        mixer->Stop(clipVoice);
        for (const OneShot& oneShot : oneShots) {
            mixer->Stop(oneShot.voice);
        }
    }
    oneShots.clear();
    state = State::STOPPED;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!IsLive() || !oneShot || Audio::IsHeld()) {
        return;
    }
    oneShots.push_back({StartVoice(oneShot, OneShotPlayback(volumeScale)), volumeScale});
    Mixer* mixer = Audio::GetMixer();
    // Ended one-shots are cleared here, at each new one, so the list doesn't grow without end.
    // NO_VOICE counts as ended, and without a mixer all go.
    std::erase_if(oneShots, [mixer](const OneShot& shot) { return !mixer || mixer->HasEnded(shot.voice); });
}

void AudioSource::SetClip(AudioClip clip) {
    this->clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    this->volume = volume;
    AdjustVoices();
}

void AudioSource::SetPitch(float pitch) {
    this->pitch = pitch;
    AdjustVoices();
}

void AudioSource::SetMuted(bool muted) {
    mute = muted;
    AdjustVoices();
}

void AudioSource::SetLoop(bool loop) {
    this->loop = loop;
    AdjustVoices();
}

void AudioSource::OnEnable() {
    if (autoplay) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

Mixer::VoiceId AudioSource::StartVoice(const AudioClip& sound, const Mixer::Playback& playback) const {
    // The call is recorded before the mixer is looked up, so a silent game logs the same sounds.
    // Inaudible ones are left out.
    if (CallLog::IsRecording() && playback.gain > 0 && Audio::ListenerVolume() > 0) {
        CallLog::Record(
            fmt::format("sound {} volume {:.3g} pitch {:.3g}", sound.Name(), playback.gain, playback.pitch));
    }
    Mixer* mixer = Audio::GetMixer();
    return mixer ? mixer->Start(sound, playback) : Mixer::NO_VOICE;
}

Mixer::Playback AudioSource::OneShotPlayback(float volumeScale) const {
    // A volume of 0.5 and a scale of 3 give a gain of 1.5.
    return {.gain = mute ? 0 : volume * volumeScale, .pitch = pitch};
}

Mixer::Playback AudioSource::ClipPlayback() const {
    return {.gain = mute ? 0 : volume, .pitch = pitch, .loop = loop, .paused = state == State::PAUSED};
}

void AudioSource::AdjustVoices() {
    if (Mixer* mixer = Audio::GetMixer()) {
        mixer->Adjust(clipVoice, ClipPlayback());
        for (const OneShot& oneShot : oneShots) {
            // The scale kept with each one-shot lets its gain be worked out anew from the current
            // volume.
            mixer->Adjust(oneShot.voice, OneShotPlayback(oneShot.volumeScale));
        }
    }
}

} // namespace engine
