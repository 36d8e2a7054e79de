#include "engine/audio/Audio.h"

#include <deque>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

constexpr size_t MAX_RECORDED = 512;

PerRun<std::unique_ptr<Mixer>> attachedMixer;
PerRun<float> listenerVolume(1);
PerRun<bool> isPaused;
PerRun<bool> isInBackground;
PerRun<std::deque<Audio::Played>> played;

} // namespace

void Audio::OpenSpeakers() {
    Attach(Mixer::OpenSpeakers());
    if (!GetMixer()) {
        Log::Warning("There is no sound device, so the game is silent.");
    }
}

void Audio::Attach(std::unique_ptr<Mixer> mixer) {
    attachedMixer = std::move(mixer);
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
        mixer->SetPaused(IsHeld());
    }
}

void Audio::SetInBackground(bool inBackground) {
    isInBackground = inBackground;
    SetPaused(isPaused);
}

std::vector<Audio::Played> Audio::TakePlayed() {
    std::vector<Played> sounds(played->begin(), played->end());
    played->clear();
    return sounds;
}

void Audio::Record(Played sound) {
    if (played->size() == MAX_RECORDED) {
        played->pop_front();
    }
    played->push_back(std::move(sound));
}

bool Audio::IsHeld() {
    return isPaused || isInBackground;
}

} // namespace engine
