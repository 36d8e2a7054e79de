/*
 * Keeps the map's patrol button in step with the patrol that PatrolScreen holds. The patrol is
 * loaded as the button slides in, then checked and redrawn whenever the poll is due.
 * PatrolScreen::inst is used in every step, so it must be set before the button is shown or
 * updated.
 */
#include "game/worldmap/patrol/Patrol_MainButton.h"

#include "engine/ui/Text.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/values/ClockText.h"
#include "game/ui/buttons/MyButton.h"
#include "game/worldmap/patrol/PatrolScreen.h"

namespace game {
namespace {

constexpr float SHOW_TIME = 0.27f;
constexpr float HIDE_TIME = 0.16f;

} // namespace

void Patrol_MainButton::Bind(Fields& fields) {
    fields.Required("button", button);
    fields.Required("go_notification", go_notification);
    fields.Required("text_time", text_time);
    fields.Required("text_claim", text_claim);
}

void Patrol_MainButton::Init() {
    inst = this;
    button->onClick = [this] { OnPressed(); };
    panel.Deact();
}

void Patrol_MainButton::ShowUp() {
    // While the button is on or sliding in, a repeated call neither loads the patrol again nor
    // restarts the slide.
    if (!panel.IsOnOrShowing()) {
        PatrolScreen::inst->patrol.Load();
        Refresh();
        panel.Show(SHOW_TIME, Easing::OutBack);
    }
}

void Patrol_MainButton::HideDown() {
    PatrolScreen::inst->HideDown();
    if (panel.IsOnOrShowing()) {
        panel.Hide(HIDE_TIME, Easing::InQuad);
    }
}

void Patrol_MainButton::OnPressed() {
    // A press during the slide is ignored, and the click sounds only if ShowUp returns true.
    if (panel.IsOn() && PatrolScreen::inst->ShowUp()) {
        SoundPlayer::inst()->PlayButtonClick();
    }
}

void Patrol_MainButton::Update() {
    if (everySecond.IsDue()) {
        PatrolScreen::inst->patrol.Check();
        Refresh();
    }
}

void Patrol_MainButton::Refresh() {
    const Patrol& patrol = PatrolScreen::inst->patrol;
    go_notification->SetActive(patrol.IsComplete());
    text_claim->SetActive(patrol.IsComplete());
    text_time->Owner().SetActive(!patrol.IsComplete());
    text_time->SetText(HoursMinutesAndSeconds(patrol.Remaining()));
}

} // namespace game
