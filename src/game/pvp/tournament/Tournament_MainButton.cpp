/*
 * Shows the tournament's button and, while its panel is not off, passes a tick to MedalTournament
 * about once a second. ShowUp checks level and state, waits if asked, settles whether the time is
 * up and then opens the panel. Init must run before that, as it sets the shared inst and the
 * callbacks, and MedalTournament::inst must exist by the time of showing.
 */
#include "game/pvp/tournament/Tournament_MainButton.h"

#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/tween/TweenController.h"
#include "game/pvp/tournament/MedalTournament.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

constexpr float SHOW_TIME = 0.27f;
constexpr float HIDE_TIME = 0.16f;
constexpr float PLACE_PULSE = 0.15f;

} // namespace

void Tournament_MainButton::Bind(Fields& fields) {
    fields.Required("button", button);
    fields.Required("go_notification", go_notification);
    fields.Required("text_time", text_time);
    fields.Required("text_claim", text_claim);
    fields.Required("text_lvl", text_lvl);
}

void Tournament_MainButton::Init() {
    inst = this;
    mainBtn_stdScale = Owner().LocalScale().x;
    // At v = 1 the place number stands at 1.15 times its size.
    tween_posScaling.onUpdate = [this](float v) { text_lvl->Owner().SetLocalScale(1 + PLACE_PULSE * v); };
    panel.onHidden = [this] { tween_posScaling.Break(); };
    button->onClick = [this] {
        if (panel.IsOn()) {
            SoundPlayer::inst()->PlayButtonClick();
            MedalTournament::inst->ShowUp();
        }
    };
    panel.Deact();
}

void Tournament_MainButton::ShowUp(float delay) {
    const MedalTournament& tournament = *MedalTournament::inst;
    if (PlayerPrefsController::level < TournamentTable::FIRST_LEVEL ||
        tournament.Table().State() == TournamentState::COOLDOWN) {
        return;
    }
    if (delay > 0) {
        showUpDelay.Stop();
        // A newer delayed call replaces the one still waiting.
        showUpDelay = StartRoutine(ShowLater(delay));
        return;
    }
    if (panel.IsOnOrShowing()) {
        return;
    }
    // This comes before ShowState, so that a tournament whose time has run out appears as a claim.
    MedalTournament::inst->FromButton_CheckClaim();
    // A full second in store makes the next Update tick at once instead of leaving an old time on
    // show.
    timeCapacitor = 1;
    ShowState();
    tween_posScaling.Start();
    panel.Show(SHOW_TIME, Easing::OutBack);
}

Routine Tournament_MainButton::ShowLater(float delay) {
    co_await Seconds(delay);
    // The negative delay skips the wait, while level and state are checked again because they may
    // have changed meanwhile.
    ShowUp(-1);
}

void Tournament_MainButton::ShowState() {
    const TournamentTable& table = MedalTournament::inst->Table();
    const bool claim = table.State() == TournamentState::CLAIM;
    ShowBadge(claim || PlayerPrefsController::newTournamentNotification);
    text_time->Owner().SetActive(!claim);
    text_claim->SetActive(claim);
    text_lvl->SetText(fmt::format("#{}", table.PlayerPlace()));
}

void Tournament_MainButton::ShowBadge(bool shown) {
    go_notification->SetActive(shown);
}

void Tournament_MainButton::HideDown() {
    // A showing may still be pending while the panel is off, so it is cancelled before the early
    // return.
    showUpDelay.Stop();
    if (panel.IsOff() || panel.IsHiding()) {
        return;
    }
    panel.Hide(HIDE_TIME, Easing::InQuad);
}

void Tournament_MainButton::SwitchOff() {
    showUpDelay.Stop();
    tween_posScaling.Break();
    panel.Deact();
}

void Tournament_MainButton::Update() {
    if (panel.IsOff()) {
        return;
    }
    timeCapacitor += TweenController::GetUnscaledDeltaTime();
    if (timeCapacitor < 1) {
        return;
    }
    // The surplus is dropped, so a long frame causes one tick and not several.
    timeCapacitor = 0;
    if (MedalTournament::inst->OneSecondTick(*text_time)) {
        ShowState();
    }
}

} // namespace game
