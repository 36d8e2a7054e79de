#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// One attachment for the robot's back, which grows into place and shrinks away.
class ModuleOutfit : public Component {
public:
    void Bind(Fields& fields) override;

    void Show(bool quiet);
    void Hide();

private:
    void Resize(float to, float time, Easing easing);

    Ref<ParticleSystem> sparksEffect;
    AudioClip sound;
    float enabledDuration = 0.25f;
    float disabledDuration = 0.12f;

    TweenValue tweenScale{1};
};

} // namespace game
