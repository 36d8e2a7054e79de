/*
 * Shows an image for the length of one tween and switches it off when that completes. PlayEffect
 * sets the duration anew each time.
 */
#include "game/ui/effects/WhiteScreenLightning.h"

#include "engine/ui/Image.h"

namespace game {

void WhiteScreenLightning::Bind(Fields& fields) {
    fields.Required("gradient", gradient);
    fields.Required("curveAlpha", curveAlpha);
}

void WhiteScreenLightning::OnCreate() {
    inst = this;
    tweenEffect.onComplete = [this] { Owner().SetActive(false); };
    Owner().SetActive(false);
}

void WhiteScreenLightning::PlayEffect(float time) {
    Owner().SetActive(true);
    tweenEffect.SetTime(time);
    tweenEffect.Start();
}

void WhiteScreenLightning::Flash(float progress) {
    // The curve's alpha replaces the gradient's, so transparency is shaped by `curveAlpha` alone.
    Owner().Require<Image>().SetColor(gradient.Evaluate(progress).WithAlpha(curveAlpha.Evaluate(progress)));
}

} // namespace game
