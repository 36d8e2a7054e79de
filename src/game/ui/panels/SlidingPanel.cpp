/*
 * Drives one tween both ways and keeps the flow state in step with it. Show and Hide set the state
 * before the tween starts, and Settle reads it at the end to tell which way the tween ran.
 */
#include "game/ui/panels/SlidingPanel.h"

namespace game {

SlidingPanel::SlidingPanel(Component& owner, TweenValue::Update place)
    : tween(1, std::move(place)), owner(owner) {
    // The callback holds `this`, so the panel must stay where it was built.
    tween.onComplete = [this] { Settle(); };
}

void SlidingPanel::Show(float time, Easing easing, float delay) {
    currState = FlowState::FLOW_TO_ON;
    Switched().SetActive(true);
    Run(Tween::Direction::FORWARD, time, std::move(easing), delay);
}

void SlidingPanel::Hide(float time, Easing easing, float delay) {
    currState = FlowState::FLOW_TO_OFF;
    Run(Tween::Direction::BACKWARD, time, std::move(easing), delay);
}

bool SlidingPanel::PutOffUntilShown(Action action) {
    if (IsShowing()) {
        putOff = std::move(action);
    }
    return IsShowing();
}

void SlidingPanel::Deact() {
    currState = FlowState::OFF;
    tween.Break();
    Switched().SetActive(false);
}

void SlidingPanel::Run(Tween::Direction direction, float time, Easing easing, float delay) {
    // An action kept for an earlier show does not survive a new Show or Hide.
    putOff = nullptr;
    tween.direction = direction;
    tween.easing = std::move(easing);
    tween.SetTime(time);
    tween.Start(delay);
}

void SlidingPanel::Settle() {
    if (IsShowing()) {
        currState = FlowState::ON;
        Call(onShown);
        // Emptied before the call, so the action runs once. If `onShown` has called Hide, Run has
        // already dropped it.
        Call(std::exchange(putOff, nullptr));
    } else if (IsHiding()) {
        currState = FlowState::OFF;
        Switched().SetActive(false);
        Call(onHidden);
    }
}

} // namespace game
