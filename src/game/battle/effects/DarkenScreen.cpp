/*
 * Scales an image's alpha by the share that the panel has opened. Hide takes the present alpha as
 * its full value, so a fade cut short at 0.3 goes down from 0.3 without a jump.
 */
#include "game/battle/effects/DarkenScreen.h"

#include "engine/ui/Image.h"

namespace game {

void DarkenScreen::OnCreate() {
    inst = this;
    image = &Owner().Require<Image>();
    alphaMax = image->Alpha();
    panel.tween.unscaledDeltaTime = true;
    Disable();
}

void DarkenScreen::Show(float time) {
    alphaShown = alphaMax;
    panel.Show(time, Easing::InOutQuad);
}

void DarkenScreen::Hide(float time) {
    alphaShown = image->Alpha();
    panel.Hide(time, Easing::InOutQuad);
}

void DarkenScreen::Disable() {
    panel.Deact();
}

void DarkenScreen::Darken(float shown) {
    image->SetAlpha(alphaShown * shown);
}

} // namespace game
