/*
 * Grows an attachment from nothing when it is put on and shrinks it to nothing when it is taken
 * off. Show and Hide share one tween, so each sets its own ending before Resize starts it.
 */
#include "game/inventory/customization/ModuleOutfit.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {

void ModuleOutfit::Bind(Fields& fields) {
    fields.Required("sparksEffect", sparksEffect);
    fields.Required("sound", sound);
    fields.Optional("enabledDuration", enabledDuration);
    fields.Optional("disabledDuration", disabledDuration);
}

void ModuleOutfit::Show(bool quiet) {
    Owner().SetActive(true);
    Owner().SetLocalScale(0);
    tweenScale.onComplete = [this] { sparksEffect->Play(); };
    Resize(1, enabledDuration, Easing::InQuad);
    if (!quiet) {
        SoundPlayer::inst()->PlaySoundFX(sound, 1, 0, 1);
    }
}

void ModuleOutfit::Hide() {
    tweenScale.onComplete = [this] { Owner().SetActive(false); };
    Resize(0, disabledDuration, {});
}

void ModuleOutfit::Resize(float to, float time, Easing easing) {
    // Starts from the present size, so a Hide that comes when the attachment is at 0.4 shrinks it
    // from 0.4 and does not jump to full size first.
    const float from = Owner().LocalScale().x;
    tweenScale.onUpdate = [this, from, to](float progress) {
        Owner().SetLocalScale(Lerp(from, to, progress));
    };
    tweenScale.Play(Tween::Direction::FORWARD, time, std::move(easing));
}

} // namespace game
