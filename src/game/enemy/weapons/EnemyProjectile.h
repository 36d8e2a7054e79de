#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/tween/TweenValue.h"

namespace game {

// Something spat or thrown, which flies from a muzzle to the player's head. It is hidden in between.
class EnemyProjectile : public Component {
public:
    void Bind(Fields& fields) override;

    // `onHit` deals the damage.
    void Init(Action onHit, float flyTime);
    void Shoot(float delay = 0);

private:
    void Launch();

    Ref<Node> muzzleTransform; // Its particles, if it has any, are the muzzle flash.
    AudioClip shootSound;
    static constexpr float shootSoundVol = 1;

    Vec3 posFrom;
    TweenValue tweenFly{1};
};

} // namespace game
