/*
 * The sliding panel's state gates every step: Show works only from fully off, and presses and Hide
 * only from fully on. Once the panel is in, its callback starts a shake for the next button or a
 * swell for the retry button, and both are broken off when it has gone. A press tells the game
 * loop first and hides the panel last.
 */
#include "game/battle/level_end/MenuGamover.h"

#include "game/core/GameLoop.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/publishing/ads/AdsController.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

constexpr float SWELL_PAUSE = 1;
constexpr float SWELL = 0.1f;

} // namespace

void MenuGamover::Bind(Fields& fields) {
    fields.Required("rt_wrapper", rt_wrapper);
    fields.Required("nextButton", nextButton);
    fields.Required("retryButton", retryButton);
    fields.Required("go_failTxt_retry", go_failTxt_retry);
    fields.Required("go_failTxt_back", go_failTxt_back);
    fields.Required("shakeCurve", shakeCurve);
    fields.Optional("time_show", time_show);
    fields.Optional("time_hide", time_hide);
    fields.Optional("posY_hidden", posY_hidden);
}

void MenuGamover::OnCreate() {
    inst = this;
    // Read here, before any slide has moved the wrapper.
    posY_shown = rt_wrapper->AnchoredPosition().y;
    nextButton->onClick = [this] { OnPressed(true); };
    retryButton->onClick = [this] { OnPressed(false); };

    tweenSwell.looping = Tween::Looping::PING_PONG;
    tweenSwell.SetDelay(SWELL_PAUSE);

    panel.tween.unscaledDeltaTime = true;
    // Show turns on exactly one of the two buttons, so the state of this one tells which ending is
    // on screen.
    panel.onShown = [this] { (nextButton->Owner().IsActiveSelf() ? tweenShake : tweenSwell).Start(); };
    panel.onHidden = [this] {
        tweenShake.Break();
        tweenSwell.Break();
    };
    panel.Deact();
}

void MenuGamover::Show(bool next, bool retryOrBack_txt) {
    if (!panel.IsOff()) {
        return;
    }
    nextButton->Owner().SetActive(next);
    retryButton->Owner().SetActive(!next);
    go_failTxt_retry->SetActive(retryOrBack_txt);
    go_failTxt_back->SetActive(!retryOrBack_txt);
    // The last shake or swell was broken off wherever it stood, so angle and size start afresh.
    rt_wrapper->SetLocalAngles(Vec3(0));
    rt_wrapper->SetLocalScale(1);
    // The ping-pong may have been stopped on its way back, and the next one has to begin by
    // growing.
    tweenSwell.direction = Tween::Direction::FORWARD;
    panel.Show(time_show, Easing::OutBack);
}

void MenuGamover::Hide() {
    if (panel.IsOn()) {
        panel.Hide(time_hide, Easing::InQuad);
    }
}

void MenuGamover::OnPressed(bool next) {
    if (!panel.IsOn()) {
        return;
    }
    SoundPlayer::inst()->PlayButtonClick();
    if (next) {
        GameLoop::nextPressed.Raise(-1);
        AdsController::inst->Interstitial_LevelFinished(true);
    } else {
        GameLoop::retryPressed.Raise();
    }
    Hide();
}

void MenuGamover::Swell(float share) {
    rt_wrapper->SetLocalScale(1 + SWELL * share);
}

void MenuGamover::Place(float shown) {
    rt_wrapper->SetAnchoredPosition({0, Lerp(posY_hidden, posY_shown, shown)});
}

} // namespace game
