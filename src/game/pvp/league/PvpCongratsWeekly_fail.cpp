/*
 * Shows the final place of a week without a reward and closes on a tap or when tween_waitAndHide
 * runs out. Once the panel is fully shown, the closing hint fades in, the timer starts and the
 * league screen is told that the week's result was collected. HideDown animates the exit and
 * prepares the next tournament, whereas Deact stops everything without doing so.
 */
#include "game/pvp/league/PvpCongratsWeekly_fail.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/pvp/league/PopupSteps.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

constexpr float SHOW_TIME = 0.5f;
constexpr float HIDE_TIME = 0.3f;

} // namespace

void PvpCongratsWeekly_fail::Bind(Fields& fields) {
    fields.Required("rt_innerWrapper", rt_innerWrapper);
    fields.Required("curve_showHide_rt", curve_showHide_rt);
    fields.Required("img_bg", img_bg);
    fields.Required("text_place", text_place);
    fields.Required("text_tapToClose", text_tapToClose);
    fields.Required("button", button);
}

void PvpCongratsWeekly_fail::Init() {
    // The opacity set in the layout counts as fully shown, so it is read before Place first
    // changes it: with 0.8 here, Place(0.5) sets 0.4.
    bgAlpha = img_bg->Alpha();
    button->onClick = [this] {
        // A tap that HideDown refuses, because the panel is not on, makes no sound.
        if (HideDown()) {
            SoundPlayer::inst()->PlayButtonClick();
        }
    };
    panel.onShown = [this] {
        FadeTapToClose(Tween::Direction::FORWARD);
        tween_waitAndHide.Start();
        PVPscreenMenu::inst->OnWeeklyRewardCollected();
    };
    panel.onHidden = [this] { tween_waitAndHide.Break(); };
    tween_waitAndHide.onComplete = [this] { HideDown(); };
    Owner().SetActive(false);
}

bool PvpCongratsWeekly_fail::ShowUp(int place) {
    text_place->SetText(std::to_string(place));
    // A hint fade still running from the last closing would overwrite the zero set next.
    tween_tapToClose.Break();
    SetTapToCloseAlpha(0);
    Place(0);
    panel.Show(SHOW_TIME);
    popup_steps::Prepare(Owner());
    popup_steps::Play(Owner());
    return true;
}

void PvpCongratsWeekly_fail::Place(float shown) {
    img_bg->SetAlpha(bgAlpha * shown);
    rt_innerWrapper->SetLocalScale(curve_showHide_rt.Evaluate(shown));
}

void PvpCongratsWeekly_fail::FadeTapToClose(Tween::Direction direction) {
    tween_tapToClose.direction = direction;
    tween_tapToClose.Start();
}

void PvpCongratsWeekly_fail::SetTapToCloseAlpha(float alpha) {
    text_tapToClose->SetAlpha(alpha);
}

bool PvpCongratsWeekly_fail::HideDown() {
    // Both the tap and the timer lead here, and only a panel that is on may go on to prepare the
    // new tournament.
    if (!panel.IsOn()) {
        return false;
    }
    tween_waitAndHide.Break();
    FadeTapToClose(Tween::Direction::BACKWARD);
    panel.Hide(HIDE_TIME);
    PVPscreenMenu::inst->RestartWeeklyPrizesPE();
    PVPscreenMenu::inst->PrepareNewTournament(true);
    return true;
}

void PvpCongratsWeekly_fail::Deact() {
    if (!panel.IsOff()) {
        panel.Deact();
        tween_waitAndHide.Break();
        tween_tapToClose.Break();
    }
}

} // namespace game
