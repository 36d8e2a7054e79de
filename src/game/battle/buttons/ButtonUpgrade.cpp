/*
 * Slides its wrapper between two heights through the panel, and on a press takes the price, leaves
 * and brings up the play button.
 */
#include "game/battle/buttons/ButtonUpgrade.h"

#include "game/battle/buttons/ButtonPlay.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

constexpr int PRICE = 100;
constexpr float HIDDEN_Y = -588;
constexpr float SHOWN_Y = -360;

} // namespace

void ButtonUpgrade::Bind(Fields& fields) {
    fields.Required("rt_wrapper", rt_wrapper);
    fields.Required("button", button);
}

void ButtonUpgrade::OnCreate() {
    inst = this;
    // At 0 only HIDDEN_Y counts, so it does not matter that `posY_top` is not set until Show.
    Place(0);
    button->onClick = [this] { OnPressed(); };
    panel.Deact();
}

void ButtonUpgrade::Show(float posY) {
    if (!panel.IsOnOrShowing()) {
        posY_top = posY == 0 ? SHOWN_Y : posY;
        SetButtonEnabled(true);
        panel.Show(0.4f, Easing::OutBack);
    }
}

void ButtonUpgrade::Hide() {
    if (panel.IsOnOrShowing()) {
        // The height it has now becomes the upper end that Place uses on the way down.
        posY_top = rt_wrapper->AnchoredPosition().y;
        SetButtonEnabled(false);
        panel.Hide(0.25f, Easing::InQuad);
    }
}

void ButtonUpgrade::SetButtonEnabled(bool enabled) {
    button->SetEnabled(enabled);
}

void ButtonUpgrade::OnPressed() {
    PlayerPrefsController::AddGolda(-PRICE, true, true);
    Hide();
    ButtonPlay::inst->Show();
}

void ButtonUpgrade::Place(float shown) {
    rt_wrapper->SetAnchoredPosition({0, Lerp(HIDDEN_Y, posY_top, shown)});
}

} // namespace game
