/*
 * Shows a lock over the target, tilted at random, and lets it spring and fade by a tween that
 * hides it at the end. Each Fire reuses the one image.
 */
#include "game/inventory/effects/UnlockEffect.h"

#include "engine/ui/Image.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {

void UnlockEffect::Bind(Fields& fields) {
    RovingEffect::Bind(fields);
    fields.Required("lock_img", lock_img);
    fields.Optional("lockMaxDeclin", lockMaxDeclin);
}

void UnlockEffect::OnCreate() {
    RovingEffect::OnCreate();
    inst = this;
    // Has to be read before the first Spring, which overwrites the scale.
    lockScaleStd = lock_img->Owner().LocalScale().y;
    lock_img->Owner().SetActive(false);
    lockEffect.onComplete = [this] { lock_img->Owner().SetActive(false); };
}

void UnlockEffect::Fire(Node& target) {
    BurstAt(target, Vec2(0), scale);
    lock_img->Owner().SetActive(true);
    lock_img->Owner().SetLocalAngles({0, 0, Tween::RandomRange(-lockMaxDeclin, lockMaxDeclin)});
    lockEffect.Start();
    SoundPlayer::inst()->PlayCoinsSplashSound(1);
}

void UnlockEffect::Spring(float progress) {
    lock_img->SetAlpha(curve_alpha.Evaluate(progress));
    // Only the height springs. The elastic curve passes 1 before it settles, so the lock is
    // stretched for a moment.
    lock_img->Owner().SetLocalScale({lockScaleStd, lockScaleStd * Easing::OutElastic(progress), 1});
}

} // namespace game
