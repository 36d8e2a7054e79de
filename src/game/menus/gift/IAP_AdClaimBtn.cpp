/*
 * Shows the gift button on demand, opens a video when it is pressed, and then opens the shop,
 * where the combo is granted. Init has to run before the rest, since it wires the timer, the press
 * and the panel's callbacks. A showing may wait on showUpDelay, which comes back into ShowUp with
 * -1 and so takes the immediate branch.
 */
#include "game/menus/gift/IAP_AdClaimBtn.h"

#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/menus/shop/IAP_Controller.h"
#include "game/publishing/ads/AD.h"
#include "game/publishing/ads/AdsController.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/cooldown/OfferCooldownTimer.h"

namespace game {
namespace {

constexpr float SHOW_TIME = 0.27f;
constexpr float HIDE_TIME = 0.16f;

// The video has been watched, so the combo is owed even if the shop closes early or does not open.
void ClaimInShop() {
    // The flag is shared by each copy of the action, so whichever call comes first flips it to
    // false and a later one grants nothing.
    const Action grantOnce = [isOwed = std::make_shared<bool>(true)] {
        if (std::exchange(*isOwed, false)) {
            IAP_Controller::inst->Offers().ClaimAdsCombo(true);
        }
    };
    if (!IAP_Controller::inst->ShowUp(true, grantOnce, grantOnce)) {
        grantOnce();
    }
}

} // namespace

void IAP_AdClaimBtn::Bind(Fields& fields) {
    fields.Required("button", button);
    fields.Required("rt_star", rt_star);
    fields.Required("cooldownTimer", cooldownTimer);
}

void IAP_AdClaimBtn::Init() {
    inst = this;
    // Scale multiplies this by the shown share, so it must be read while the node still has its
    // full size.
    stdScale = Owner().LocalScale().x;
    cooldownTimer->Init([] { return MyFirebaseRemoteConfig::cooldown_after_RV_special_offer; });
    button->onClick = [this] { OnPressed(); };
    showUpDelay.onComplete = [this] { ShowUp(-1); };
    panel.onHidden = [this] { tweenStar.Break(); };
    Deact();
}

void IAP_AdClaimBtn::ShowUp(float delay) {
    if (delay > 0) {
        showUpDelay.SetTime(delay);
        showUpDelay.Start();
    } else if (!panel.IsOnOrShowing()) {
        cooldownTimer->CheckDelay(true);
        tweenStar.Start();
        Scale(0);
        panel.Show(SHOW_TIME, Easing::OutBack);
    }
}

void IAP_AdClaimBtn::HideDown() {
    showUpDelay.Break();
    if (panel.IsOnOrShowing()) {
        panel.Hide(HIDE_TIME, Easing::InQuad);
    }
}

void IAP_AdClaimBtn::Deact() {
    tweenStar.Break();
    panel.Deact();
}

void IAP_AdClaimBtn::OnClaimed() {
    cooldownTimer->CheckDelay(true);
}

void IAP_AdClaimBtn::OnPressed() {
    if (panel.IsOn() && AdsController::CheckVideoReady()) {
        NX::AD::OpenVideo("gift_qrtb", Action(ClaimInShop));
    }
}

} // namespace game
