/*
 * Gives a picture a delayed sound, with vibration and growth where they are set. VipPanel calls
 * Prepare when the page appears and Play once it has opened, and Prepare also breaks off an
 * earlier run so that it cannot pop late.
 */
#include "game/menus/vip/PopIn.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"

namespace game {

void PopIn::Bind(Fields& fields) {
    fields.Optional("delay", delay);
    fields.Optional("pitch", pitch);
    fields.Optional("vibration", vibration);
    fields.Optional("growth", growth);
}

void PopIn::Prepare() {
    tween.Break();
    if (growth) {
        Owner().SetLocalScale(0);
    }
}

void PopIn::Play() {
    if (IsLive()) {
        tween.onStartDelayComplete = [this] { Pop(); };
        tween.Start(delay);
    }
}

void PopIn::Pop() const {
    SoundPlayer::inst()->PlayPaSound(pitch);
    if (vibration > 0) {
        VibrationUnit::Vibrate(vibration);
    }
}

void PopIn::Grow(float progress) {
    if (growth) {
        Owner().SetLocalScale(growth->Evaluate(progress));
    }
}

} // namespace game
