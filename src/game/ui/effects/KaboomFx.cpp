/*
 * Restarts the explosion at a point, in the given or the authored size, with or without its bang.
 */
#include "game/ui/effects/KaboomFx.h"

#include "game/core/sound/SoundPlayer.h"

namespace game {

void KaboomFx::OnCreate() {
    // The base sets `inst`.
    SceneEffect::OnCreate();
    scaleStd = Owner().LocalScale();
}

void KaboomFx::Fire(Vec3 position, float scale, bool mute) {
    Owner().SetLocalScale(scale == 0 ? scaleStd : Vec3(scale));
    PlayAt(position);
    if (!mute) {
        SoundPlayer::inst()->PlayBang();
    }
}

} // namespace game
