/*
 * Stretches one arrow along its y axis, by a curve that a short tween runs through on each blink.
 */
#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// One hint arrow, which blinks by stretching away from its button.
class HintArrowParent : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("blinkScaleCurve", blinkScaleCurve); }

    void PlayBlink() { tweenArrowBlink.Start(); }
    void SetVisible(bool visible) { Owner().SetActive(visible); }

private:
    static constexpr Vec3 SCALE_MIN{1, 0.75f, 1};
    static constexpr Vec3 SCALE_MAX{1, 1.27f, 1};

    // Gives the arrow the curve's starting length before its first blink.
    void OnCreate() override { Stretch(0); }

    void Stretch(float progress) {
        // A curve value of 0.5 gives a length of 1.01, halfway between 0.75 and 1.27.
        Owner().SetLocalScale(Lerp(SCALE_MIN, SCALE_MAX, blinkScaleCurve.Evaluate(progress)));
    }

    Curve blinkScaleCurve;
    TweenValue tweenArrowBlink{0.35f, [this](float progress) { Stretch(progress); }};
};

} // namespace game
