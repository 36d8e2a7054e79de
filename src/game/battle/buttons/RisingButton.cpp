/*
 * Moves the wrapper between a hidden and a shown height, and picks the shown one anew on each Show
 * that takes effect, so that the button clears a banner.
 */
#include "game/battle/buttons/RisingButton.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/publishing/ads/AdsController.h"
#include "game/ui/buttons/MyButton.h"

namespace game {

void RisingButton::Bind(Fields& fields) {
    fields.Required("rt_wrapper", rt_wrapper);
    fields.Required("button", button);
    fields.Required("stdPosY_ads", stdPosY_ads);
    fields.Optional("posY_hidden", posY_hidden);
    fields.Optional("time_show", time_show);
    fields.Optional("time_hide", time_hide);
}

void RisingButton::InitButton() {
    // Read before Place(0) moves the wrapper: after that, or in a second call, this would be the
    // hidden height.
    stdPosY_noAds = rt_wrapper->AnchoredPosition().y;
    Place(0);
    panel.tween.unscaledDeltaTime = true;
    button->onClick = [this] {
        if (panel.IsOn()) {
            OnPressed();
        }
    };
    Deact();
}

void RisingButton::Show() {
    if (panel.IsOff()) {
        UpdatePos_main();
        panel.Show(time_show, Easing::OutBack);
    }
}

void RisingButton::Hide() {
    if (panel.IsOn()) {
        panel.Hide(time_hide, Easing::InQuad);
    }
}

// Level 1 counts as having no banner. A button at rest on screen jumps to the new height; one on
// its way takes it up at the next Place.
void RisingButton::UpdatePos_main() {
    const bool hasBanner = AdsController::ReservesBanner() && PlayerPrefsController::level != 1;
    posY_shown = hasBanner ? stdPosY_ads : stdPosY_noAds;
    if (panel.IsOn()) {
        Place(1);
    }
}

void RisingButton::Place(float shown) {
    rt_wrapper->SetAnchoredPosition({0, Lerp(posY_hidden, posY_shown, shown)});
}

} // namespace game
