/*
 * Shows the shop's VIP tile by scaling its node between 0 and 1, and turns a press into a request
 * for the promo. Init must come before ShowUp.
 */
#include "game/menus/vip/VipPackIapShopOffer.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/menus/vip/VipPack.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

constexpr float SHOW_HIDE_TIME = 0.25f;

} // namespace

void VipPackIapShopOffer::Init() {
    button->onClick = [] {
        SoundPlayer::inst()->PlayButtonClick();
        VipPack::inst->TryToShowUp(false, true);
    };
    decorations = Decorations(Owner());
    // Tied to the end of the hiding, so the decorations keep running while the tile shrinks.
    panel.onHidden = [this] { decorations.Stop(); };
    panel.Deact();
}

void VipPackIapShopOffer::ShowUp(bool isPressable) {
    button->SetEnabled(isPressable);
    decorations.Start();
    panel.Show(SHOW_HIDE_TIME, Easing::InOutQuad);
}

void VipPackIapShopOffer::HideDown() {
    panel.Hide(SHOW_HIDE_TIME, Easing::InOutQuad);
}

} // namespace game
