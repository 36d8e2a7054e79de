/*
 * Reads a cue from content and plays its sound, whoosh, flash and effect at once, skipping those
 * that are not set. Play takes no account of `after`, `always` and `then`: the caller has to do
 * the waiting and play what follows.
 */
#include "game/roster/common/Cue.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/ui/effects/WhiteScreenLightning.h"

namespace game {

void Cue::Bind(Fields& fields) {
    fields.Optional("after", after);
    fields.Optional("always", always);
    fields.Optional("clip", clip);
    fields.Optional("volume", volume);
    fields.Optional("channel", channel);
    fields.Optional("pitch", pitch);
    fields.Optional("whoosh", whoosh);
    fields.Optional("flash", flash);
    fields.Optional("effect", effect);
    fields.Optional("effectLeft", effectLeft);
    fields.Optional("then", then);
}

void Cue::Play(bool leftHand) const {
    if (clip) {
        SoundPlayer::inst()->PlaySoundFX(clip, volume, channel, pitch);
    }
    if (whoosh > 0) {
        SoundPlayer::inst()->PlayWzhooh(whoosh);
    }
    if (flash > 0) {
        WhiteScreenLightning::inst->PlayEffect(flash);
    }
    // The left hand falls back on `effect` when it has no effect of its own; with neither set,
    // nothing is shown.
    if (ParticleSystem* shown = leftHand && effectLeft ? effectLeft : effect) {
        shown->Play();
    }
}

} // namespace game
