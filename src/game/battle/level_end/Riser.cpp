/*
 * Moves its node between hiddenY and the resting place read at creation; SlidingPanel supplies the
 * share shown and Place turns it into a height. Show aims at the resting place, while Hide starts
 * from the current height. With settle above 0, Show locks the buttons and a routine started once
 * the panel is up frees them.
 */
#include "game/battle/level_end/Riser.h"

#include "engine/ui/Button.h"

namespace game {

void Riser::Bind(Fields& fields) {
    fields.Optional("hiddenY", hiddenY);
    fields.Optional("delay", delay);
    fields.Optional("showUpTime", showUpTime);
    fields.Optional("hideDownTime", hideDownTime);
    fields.Required("showUpCurve", showUpCurve);
    fields.Optional("settle", settle);
}

void Riser::OnCreate() {
    shownPosition = Owner().AnchoredPosition();
    panel.onShown = [this] {
        if (settle > 0) {
            settling = StartRoutine(Settle());
        }
        Call(onShown);
    };
    panel.onHidden = [this] { Call(onHidden); };
    panel.Deact();
}

void Riser::Show() {
    topY = shownPosition.y;
    Place(0);
    if (settle > 0) {
        // A wait left over from an earlier showing would free the buttons too soon.
        settling.Stop();
        LetPress(false);
    }
    panel.Show(showUpTime, showUpCurve, delay);
}

void Riser::Hide() {
    if (panel.IsOnOrShowing()) {
        // Sinking from -100 with hiddenY at -700, a share of 0.5 gives -400, so the piece does not
        // jump.
        topY = Owner().AnchoredPosition().y;
        panel.Hide(hideDownTime, Easing::InOutQuad);
    }
}

void Riser::SetEnabled(bool enabled) {
    if (enabled) {
        Owner().SetActive(true);
    } else {
        panel.Deact();
    }
}

bool Riser::IsUp() const {
    return panel.IsOnOrShowing() && Owner().AnchoredPosition().y > (hiddenY + shownPosition.y) / 2;
}

void Riser::LetPress(bool allowed) {
    for (Button* button : Owner().GetAllInChildren<Button>(Search::INCLUDE_INACTIVE)) {
        button->SetInteractable(allowed);
    }
}

Routine Riser::Settle() {
    co_await RealSeconds(settle);
    LetPress(true);
}

void Riser::Place(float shown) {
    Owner().SetAnchoredPosition({shownPosition.x, Lerp(hiddenY, topY, shown)});
}

} // namespace game
