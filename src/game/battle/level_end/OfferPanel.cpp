/*
 * Open and Close frame the choice, and a routine started by Open waits dull_delay before it fades
 * the plain button in. Close and Deact stop that wait, so the button cannot turn up after the
 * offer has ended.
 */
#include "game/battle/level_end/OfferPanel.h"

#include "game/battle/effects/DarkenScreen.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

constexpr float DARKEN_TIME = 0.55f;

} // namespace

void OfferPanel::Bind(Fields& fields) {
    fields.Required("dull_btn", dull_btn);
    fields.Optional("dull_delay", dull_delay);
    fields.Optional("dull_showUpTime", dull_showUpTime);
}

void OfferPanel::OnCreate() {
    dullLook = FadeGroup(dull_btn->Owner());
    dullPanel.node = &dull_btn->Owner();
    // Comes after the node and the look are set, because the panel works through both.
    Deact();
    dull_btn->onClick = [this] {
        if (active) {
            SoundPlayer::inst()->PlayButtonClick();
            Decline();
        }
    };
}

void OfferPanel::Deact() {
    active = false;
    dullWait.Stop();
    dullPanel.Deact();
}

void OfferPanel::Open() {
    active = true;
    DarkenScreen::inst->Show(DARKEN_TIME);
    // Opening twice restarts the wait instead of running two.
    dullWait.Stop();
    dullWait = StartRoutine(ShowDullButtonLater());
}

void OfferPanel::Close() {
    active = false;
    DarkenScreen::inst->Hide(DARKEN_TIME);
    dullWait.Stop();
    if (dullPanel.IsOnOrShowing()) {
        dullPanel.Hide(dull_showUpTime, Easing::InOutQuad);
    }
}

Routine OfferPanel::ShowDullButtonLater() {
    co_await Seconds(dull_delay);
    dullPanel.Show(dull_showUpTime, Easing::InOutQuad);
}

} // namespace game
