#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// Flashes its node's image over the screen. Content writes it switched off.
class WhiteFlash : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("curve_whiteScreen", tween.easing); }

    void Play();
    void Deact();

private:
    void OnCreate() override;

    TweenValue tween{0.7f};
};

} // namespace game
