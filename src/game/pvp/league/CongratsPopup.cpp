/*
 * Runs a congratulation popup from opening to closing. Open resets the look and starts Appear,
 * which waits, plays the entrance, collects the reward and then calls WaitAndHide. A tap or the
 * end of the waiting tween leads to HideDown, and Clear tidies up once the panel is hidden.
 */
#include "game/pvp/league/CongratsPopup.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/pvp/league/PopupSteps.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/popups/Income.h"

namespace game {
namespace {

constexpr float HIDE_TIME = 0.3f;
constexpr float TAP_TO_CLOSE_DELAY = 0.25f; // After the pay.

} // namespace

void CongratsPopup::Bind(Fields& fields) {
    fields.Required("frame", frame);
    fields.Required("button", button);
}

void CongratsPopup::Init() {
    frame.Init();
    button->onClick = [this] { OnTapped(); };
    panel.onHidden = [this] { Clear(); };
    tween_waitAndHide.onComplete = [this] { HideDown(); };
    Owner().SetActive(false);
}

void CongratsPopup::Open(float delay) {
    panel.Show(SHOW_TIME, {}, delay > 0 ? delay : -1);
    frame.Place(0);
    // The fade is broken off before the alpha is set, or one left from the last closing could
    // overwrite it.
    tween_tapToClose.Break();
    frame.SetTapToCloseAlpha(0);
    popup_steps::Prepare(Owner());
    frame.StartRays();
    StartRoutine(Appear(delay));
}

// With a delay of 0.5 the sound plays at 0.5 seconds, the reward is collected SHOW_TIME later, and
// WaitAndHide follows 0.25 seconds after that.
Routine CongratsPopup::Appear(float delay) {
    co_await Seconds(delay);
    SoundPlayer::inst()->PlayRegisterCashSound();
    popup_steps::Play(Owner());
    co_await Seconds(SHOW_TIME);
    CollectReward();
    tween_tapToClose.direction = Tween::Direction::FORWARD;
    tween_tapToClose.Start();
    co_await Seconds(TAP_TO_CLOSE_DELAY);
    WaitAndHide();
}

void CongratsPopup::OnTapped() {
    // Taps are ignored while IsOwed holds, and the click sounds only if closing really began.
    if (panel.IsOn() && !IsOwed() && HideDown()) {
        SoundPlayer::inst()->PlayButtonClick();
    }
}

bool CongratsPopup::HideDown() {
    if (!panel.IsOn()) {
        return false;
    }
    // A tap may come before the waiting tween has ended, which would otherwise call HideDown
    // again.
    tween_waitAndHide.Break();
    panel.Hide(HIDE_TIME);
    tween_tapToClose.direction = Tween::Direction::BACKWARD;
    tween_tapToClose.Start();
    Income::inst->HideDown(false);
    PVPscreenMenu::inst->RestartWeeklyPrizesPE();
    OnHiding();
    return true;
}

bool CongratsPopup::CanHideDownPVP() const {
    return panel.IsOff() || panel.IsHiding() || (panel.IsOn() && !IsOwed());
}

// Closes at once without the hiding time. A panel that is already off is left alone, so OnGone
// does not run for it.
void CongratsPopup::Deact() {
    if (!panel.IsOff()) {
        panel.Deact();
        Clear();
    }
}

void CongratsPopup::Clear() {
    tween_waitAndHide.Break();
    tween_tapToClose.Break();
    // Appear may still be waiting, and must not go on to play or collect after the popup is gone.
    StopAllRoutines();
    Income::inst->HideDown(false);
    OnGone();
}

void CongratsPopup::Update() {
    frame.Update(Time::Delta());
}

} // namespace game
