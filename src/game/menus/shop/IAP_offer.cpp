/*
 * Pops one shop tile in and out by scaling its face, with a start delay that grows with the tile's
 * index so that neighbours follow one another. Init wires the button, the decorations and the
 * panel, and has to run before the first show. Decorations start with the show and stop once the
 * panel reports itself hidden.
 */
#include "game/menus/shop/IAP_offer.h"

#include "engine/ui/Text.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

constexpr float TIME_SHOW_UP = 0.25f;
constexpr float TIME_HIDE_DOWN = 0.12f;
constexpr float DELAY_TIME_SHOW = 0.12f;
constexpr float DELAY_TIME_HIDE = 0.08f;

} // namespace

void IAP_offer::Bind(Fields& fields) {
    fields.Required("face", face);
    fields.Required("button", button);
    fields.Optional("receiveAmount", receiveAmount);
    fields.Optional("payPrice", payPrice);
    fields.Optional("productID_GooglePlay", productID_GooglePlay);
    fields.Optional("payment", payment);
    fields.Optional("amountText", amountText);
}

void IAP_offer::Init(Action onClick) {
    if (amountText) {
        amountText->SetText(fmt::format("{}", receiveAmount));
    }
    button->onClick = std::move(onClick);
    decorations = Decorations(Owner());
    panel.node = face;
    panel.onHidden = [this] { decorations.Stop(); };
    panel.Deact();
}

void IAP_offer::ShowUp(int delayIndex) {
    if (!panel.IsOnOrShowing()) {
        // Zeroed before the delay runs, so no older scale is left standing through the wait; index
        // 3 waits 3 * 0.12 = 0.36 s.
        face->SetLocalScale(0);
        panel.Show(TIME_SHOW_UP, Easing::OutBack, DELAY_TIME_SHOW * static_cast<float>(delayIndex));
        decorations.Start();
    }
}

void IAP_offer::HideDown(int delayIndex) {
    if (panel.IsOnOrShowing()) {
        panel.Hide(TIME_HIDE_DOWN, Easing::InOutQuad, DELAY_TIME_HIDE * static_cast<float>(delayIndex));
    }
}

void IAP_offer::SetButtonEnabled(bool isEnabled) {
    button->SetEnabled(isEnabled);
}

} // namespace game
