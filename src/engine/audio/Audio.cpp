/*
 * Holds the mixer and the global sound settings for one run. A setter stores its value first and
 * passes it on only if there is a mixer, so settings survive without a device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

PerRun<std::unique_ptr<Mixer>> attachedMixer;
PerRun<float> listenerVolume(1);
PerRun<bool> isPaused;
PerRun<bool> isInBackground;

} // namespace

void Audio::OpenSpeakers() {
    Attach(Mixer::OpenSpeakers());
    if (!GetMixer()) {
        Log::Warning("There is no sound device, so the game is silent.");
    }
}

void Audio::Attach(std::unique_ptr<Mixer> mixer) {
    attachedMixer = std::move(mixer);
    // The stored settings are sent again, since the new mixer has not heard them. It must be in
    // place by now, as both setters look it up.
    SetListenerVolume(listenerVolume);
    SetPaused(isPaused);
}

Mixer* Audio::GetMixer() {
    return attachedMixer->get();
}

float Audio::ListenerVolume() {
    return listenerVolume;
}

void Audio::SetListenerVolume(float volume) {
    listenerVolume = volume;
    if (Mixer* mixer = GetMixer()) {
        mixer->SetVolume(volume);
    }
}

bool Audio::IsPaused() {
    return isPaused;
}

void Audio::SetPaused(bool paused) {
    isPaused = paused;
    if (Mixer* mixer = GetMixer()) {
        // Lifting the pause in the background still sends true, because either reason holds the
        // sound.
        mixer->SetPaused(IsHeld());
    }
}

void Audio::SetInBackground(bool inBackground) {
    isInBackground = inBackground;
    SetPaused(isPaused);
}

bool Audio::IsHeld() {
    return isPaused || isInBackground;
}

} // namespace engine
