#pragma once

#include <array>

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

    // 0 is a plain hit, 1 one on the aimed part, 2 a broken part and 3 the knock-out.
    void Flash(int mode);

private:
    static constexpr int NONE = -1;

    void OnCreate() override;

    void Fade(float progress);

    Ref<Image> image;
    std::array<Color, 4> colors; // By mode, with the alpha that it starts from.
    Curve pop; // Its scale during the fade.

    int currMode = NONE;
    Color color;
    TweenValue tweenHitAim{0.681f, [this](float progress) { Fade(progress); }};
};

} // namespace game
