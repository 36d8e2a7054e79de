/*
 * Counts down a delay whose start is kept in the save store under delayID. StartDelay writes the
 * start, CheckDelay works out the end from it and switches the look when asked, and Update
 * refreshes the countdown until EndDelay brings the offer back and reports it. Init has to supply
 * the length first, because CheckDelay and Update call it.
 */
#include "game/ui/cooldown/OfferCooldownTimer.h"

#include "engine/platform/WallClock.h"
#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/buttons/MyButton.h"

namespace game {

void OfferCooldownTimer::Bind(Fields& fields) {
    fields.Required("delayID", delayID);
    fields.Required("textMinutes", textMinutes);
    fields.Required("textSemicolon", textSemicolon);
    fields.Required("textSeconds", textSeconds);
    fields.Optional("gos_std", gos_std);
    fields.Optional("btns_std", btns_std);
}

bool OfferCooldownTimer::CheckDelay(bool prepareToShow) {
    const std::optional<DateTime> start = PlayerPrefsController::GetPastTicks_byID(delayID);
    if (start) {
        time_delayEnd = start->AddMinutes(getMinutesDelay());
    }
    // Without a saved start no cooldown runs, and time_delayEnd, which keeps its old value then,
    // is not looked at.
    const bool isRunning = start && WallClock::Now() < time_delayEnd;
    if (prepareToShow && isRunning) {
        SwitchLook(true);
        PrepareText();
    } else if (prepareToShow) {
        EndDelay();
    }
    return isRunning;
}

void OfferCooldownTimer::StartDelay(bool toggleImmediately) {
    // Has to be saved before the check, which reads the start back from the store.
    PlayerPrefsController::SetTimeTicks_byID(delayID, WallClock::Now());
    CheckDelay(toggleImmediately);
}

void OfferCooldownTimer::PrepareText() {
    onDelay = true;
    tick.Restart();
    textSemicolon->SetActive(true);
    WriteTimeLeft();
}

void OfferCooldownTimer::Update() {
    if (!onDelay) {
        return;
    }
    // More left than the whole delay: the clock has been turned back, and the start is read again.
    if (time_delayEnd - WallClock::Now() > TimeSpan::FromMinutes(getMinutesDelay())) {
        // Passing false only works out time_delayEnd again; the look and onDelay stay as they are.
        CheckDelay(false);
    }
    if (WallClock::Now() >= time_delayEnd) {
        EndDelay();
    } else if (tick.IsDue()) {
        // The separator blinks: it is toggled each time the digits are rewritten, having been
        // shown by PrepareText at the start.
        textSemicolon->SetActive(!textSemicolon->IsActiveSelf());
        WriteTimeLeft();
    }
}

void OfferCooldownTimer::SwitchLook(bool isCounting) {
    for (const Ref<Node>& node : gos_std) {
        node->SetActive(!isCounting);
    }
    for (const Ref<MyButton>& button : btns_std) {
        button->SetEnabled(!isCounting);
    }
    Owner().SetActive(isCounting);
}

void OfferCooldownTimer::EndDelay() {
    onDelay = false;
    SwitchLook(false);
    // Comes last, so that a callback that starts a new delay at once does not have its countdown
    // and look undone here.
    Call(onDelayEnd);
}

void OfferCooldownTimer::WriteTimeLeft() {
    const TimeSpan left = time_delayEnd - WallClock::Now();
    // Padded to two digits, so 5 minutes read 05.
    textMinutes->SetText(fmt::format("{:02}", left.Minutes()));
    textSeconds->SetText(fmt::format("{:02}", left.Seconds()));
}

} // namespace game
