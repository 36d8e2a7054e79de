/*
 * Counts taps and passes a click on to Button only when the count is full, then starts again from
 * zero.
 */
#include "game/publishing/debug/MultiTapButton.h"

namespace game {

void MultiTapButton::Bind(Fields& fields) {
    Button::Bind(fields);
    fields.Optional("RequiredTapCount", requiredTapCount);
    fields.Optional("ResetTime", resetTime);
}

void MultiTapButton::OnClick() {
    // Measured from the previous tap, not the first: with resetTime 1, taps 0.9 apart keep
    // counting.
    if (Time::Real() - lastTap > resetTime) {
        tapCount = 0;
    }
    lastTap = Time::Real();
    if (++tapCount >= requiredTapCount) {
        Button::OnClick();
        tapCount = 0;
        Log::Error("{} taps on {} open a debug dialog", requiredTapCount, Owner().Name());
        OpenDialog();
    }
}

} // namespace game
