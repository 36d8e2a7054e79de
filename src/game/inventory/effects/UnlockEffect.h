#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/inventory/effects/RovingEffect.h"

namespace engine {
class Image;
}

namespace game {

// A lock that springs open, in a burst of particles, over whatever has just been unlocked.
class UnlockEffect : public RovingEffect {
public:
    static inline Ref<UnlockEffect> inst;

    void Bind(Fields& fields) override;

    void Fire(Node& target);

private:
    void OnCreate() override;

    void Spring(float progress);

    Ref<Image> lock_img;
    float lockMaxDeclin = 12;

    float lockScaleStd = 1;
    TweenValue lockEffect{0.6f, [this](float progress) { Spring(progress); }};
};

} // namespace game
