#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// Sends a stunned body that floats twice round itself, by turning the node that it hangs on.
class StunSpin : public Component {
public:
    void Bind(Fields& fields) override;

    void Play(float seconds);
    // Eases a spinning body back to the front.
    void Unwind();
    // Stands it upright at once.
    void Stop();

private:
    void Spin(float v);

    Curve curveTilt;

    Vec3 unwindFrom;
    TweenValue tweenSpin{1, [this](float v) { Spin(v); }};
    TweenValue tweenUnwind{0.5f,
                           [this](float v) { Owner().SetLocalAngles(unwindFrom * Easing::InQuad(1 - v)); }};
};

} // namespace game
