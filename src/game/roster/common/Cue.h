#pragma once

#include "engine/audio/AudioClip.h"
#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A sound, an effect or both that belong to something an enemy does.
struct Cue {
    void Bind(Fields& fields);

    void Play(bool leftHand = false) const;

    float after = 0;     // Seconds from the start of the move.
    bool always = false; // Even when the strike that it belongs to has been broken by then.
    AudioClip clip;
    float volume = 1;
    int channel = 0;
    float pitch = 1;
    float whoosh = 0; // The volume of the common whoosh, which is dropped when it crowds another.
    float flash = 0;  // Seconds of a white flash over the whole screen.
    Ref<ParticleSystem> effect;
    Ref<ParticleSystem> effectLeft; // In place of `effect` when the left hand acts.
    std::vector<Cue> then;          // Timed from this one, and sure to follow once it has played.
};

} // namespace game
