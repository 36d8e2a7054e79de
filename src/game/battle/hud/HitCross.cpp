/*
 * Flashes the cross in the colour of the strongest hit since it last faded out. Flash can only
 * raise currMode, and the end of the tween drops it back to HIT.
 */
#include "game/battle/hud/HitCross.h"

#include "engine/ui/Image.h"

namespace game {

void HitCross::Bind(Fields& fields) {
    fields.Required("colors", colors);
    fields.Required("pop", pop);
}

void HitCross::OnCreate() {
    image = &Owner().Require<Image>();
    Owner().SetActive(false);
    tweenHitAim.onComplete = [this] {
        Owner().SetActive(false);
        currMode = HitCrossMode::HIT;
    };
}

void HitCross::Flash(HitCrossMode mode) {
    currMode = std::max(currMode, mode);
    Owner().SetActive(true);
    // Puts the new colour and full alpha on at once, ahead of the tween's first step.
    Fade(0);
    tweenHitAim.Start();
}

void HitCross::Fade(float progress) {
    const Color color = colors[static_cast<size_t>(currMode)];
    image->SetColor(color.WithAlpha(color.a * (1 - Easing::InOutQuad(progress))));
    Owner().SetLocalScale(pop.Evaluate(progress));
}

} // namespace game
