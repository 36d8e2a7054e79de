#pragma once

#include <array>

#include "game/battle/hud/HitCrossMode.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

// The cross that flashes on the reticle, in a colour that tells what the hit achieved. While it fades, a
// weaker hit does not replace the colour of a stronger one.
class HitCross : public Component {
public:
    void Bind(Fields& fields) override;

    void Flash(HitCrossMode mode);

private:
    void OnCreate() override;

    void Fade(float progress);

    Ref<Image> image;
    std::array<Color, 4> colors; // By mode, with the alpha that it starts from.
    Curve pop;                   // Its scale during the fade.

    HitCrossMode currMode = HitCrossMode::HIT;
    TweenValue tweenHitAim{0.681f, [this](float progress) { Fade(progress); }};
};

} // namespace game
