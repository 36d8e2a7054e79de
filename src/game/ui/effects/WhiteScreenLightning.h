#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// A flash of lightning over the whole screen.
class WhiteScreenLightning : public Component {
public:
    static inline Ref<WhiteScreenLightning> inst;

    void Bind(Fields& fields) override;

    void PlayEffect(float time);

private:
    void OnCreate() override;

    void Flash(float progress);

    Gradient gradient;
    Curve curveAlpha;
    TweenValue tweenEffect{1, [this](float progress) { Flash(progress); }};
};

} // namespace game
