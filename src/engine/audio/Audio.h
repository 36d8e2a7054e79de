#pragma once

#include <memory>

namespace engine {

class Mixer;

// What all sounds have in common: the device, the listener's volume and the global pause. Until a mixer
// is attached the game is silent, and behaves the same in every other way.
class Audio {
public:
    // Attaches the machine's speakers, if it has any, for this run.
    static void OpenSpeakers();
    static void Attach(std::unique_ptr<Mixer> mixer);
    static Mixer* GetMixer(); // Null in a silent game.

    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    // Holds every sound where it is. One-shots asked for meanwhile are dropped.
    static bool IsPaused();
    static void SetPaused(bool paused);

    // A game in the background is held in the same way, whatever the pause above says.
    static void SetInBackground(bool inBackground);
    static bool IsHeld(); // For either reason.
};

} // namespace engine
