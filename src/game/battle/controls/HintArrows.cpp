/*
 * Runs a repeating tween whose events set off the arrows' blinks in turn. Init must come before
 * Prepare, since it records the standard turn and adds the events; a second call would add them
 * again.
 */
#include "game/battle/controls/HintArrows.h"

#include "game/battle/controls/HintArrowParent.h"

namespace game {
namespace {

constexpr float PAUSE_BETWEEN_ROUNDS = 1;

} // namespace

void HintArrows::Bind(Fields& fields) {
    fields.Required("arrowParents", arrowParents);
    fields.Optional("rotAlt", rotAlt);
}

void HintArrows::Init() {
    rotStd = Owner().LocalAngles();
    for (size_t i = 0; i < arrowParents.size(); ++i) {
        // With four arrows the events fall at 0, 0.25, 0.5 and 0.75 of the round.
        tweenArrowsBlink.tweenEvents.emplace_back([this, i] { arrowParents[i]->PlayBlink(); },
                                                  static_cast<float>(i) / arrowParents.size());
    }
    tweenArrowsBlink.SetDelay(PAUSE_BETWEEN_ROUNDS);
    tweenArrowsBlink.looping = Tween::Looping::REPEAT;
    tweenArrowsBlink.startState = Tween::State::DELAY;
    // The visible flag starts out true, so this first call does reach the arrows and hides them.
    Disable();
}

void HintArrows::Prepare(ControlButtonPresentationMode mode) {
    Owner().SetLocalAngles(GetRot(mode));
    Show();
    tweenArrowsBlink.Start();
}

void HintArrows::Disable() {
    Hide();
    tweenArrowsBlink.Break();
}

Vec3 HintArrows::GetRot(ControlButtonPresentationMode mode) const {
    return mode == ControlButtonPresentationMode::ALTERNATIVE_1 ? rotAlt : rotStd;
}

void HintArrows::SetVisible(bool isVisible) {
    // The arrows are touched only when the state changes, so repeated calls cost nothing.
    if (std::exchange(visible, isVisible) != isVisible) {
        for (HintArrowParent* arrow : arrowParents) {
            arrow->SetVisible(isVisible);
        }
    }
}

} // namespace game
