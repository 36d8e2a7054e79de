/*
 * Plays or stops the AudioSource on the component's own node. Creation publishes inst, and the
 * saved music setting is applied later, at start.
 */
#include "game/core/sound/MusicController.h"

#include "engine/audio/AudioSource.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void MusicController::SetEnabled(bool enabled) {
    AudioSource& track = Owner().Require<AudioSource>();
    if (enabled) {
        track.Play();
    } else {
        track.Stop();
    }
}

void MusicController::OnCreate() {
    inst = this;
}

void MusicController::OnStart() {
    SetEnabled(PlayerPrefsController::music);
}

} // namespace game
