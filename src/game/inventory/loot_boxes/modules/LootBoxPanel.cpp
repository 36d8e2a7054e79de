/*
 * Keeps the state of a panel below the boxes as it waits, comes in, stands and leaves. Subclasses
 * bring their own animations: they call BeginShowing before they start, supply Leave for the way
 * out, and call Settle when the last one ends, in either direction.
 */
#include "game/inventory/loot_boxes/modules/LootBoxPanel.h"

#include "game/inventory/loot_boxes/LootBoxesMenuController.h"

namespace game {

using FlowState = FlowChecker::FlowState;

void LootBoxPanel::Bind(Fields& fields) {
    fields.Required("rt_btn", rt_btn);
    fields.Required("curve_shake", curve_shake);
}

void LootBoxPanel::ShowAfterDelay(Action show) {
    flow.currState = FlowState::FLOW_TO_ON;
    tweenShowUpDelay.onComplete = [this, show = std::move(show)] {
        // Back to off before the call, since a show that skips panels already showing would
        // otherwise do nothing.
        flow.currState = FlowState::OFF;
        show();
    };
    tweenShowUpDelay.Start();
}

void LootBoxPanel::BeginShowing() {
    flow.currState = FlowState::FLOW_TO_ON;
    Owner().SetActive(true);
    rt_btn->SetLocalAngles({});
}

void LootBoxPanel::HideDown() {
    if (flow.IsOnOrShowing()) {
        flow.currState = FlowState::FLOW_TO_OFF;
        // A panel hidden during its wait must not come in later, so the delay is dropped too.
        tweenShowUpDelay.Break();
        Leave();
    }
}

void LootBoxPanel::Settle() {
    // The state tells which way the finished animation went. A panel that is neither coming nor
    // going is left as it is.
    if (flow.IsShowing()) {
        flow.currState = FlowState::ON;
        OnShown();
    } else if (flow.IsHiding()) {
        Deact();
    }
}

void LootBoxPanel::Deact() {
    flow.currState = FlowState::OFF;
    tweenShowUpDelay.Break();
    Owner().SetActive(false);
}

bool LootBoxPanel::AcceptsClicks() const {
    return flow.IsOn() && LootBoxesMenuController::inst->CanClick();
}

void LootBoxPanel::OnLootBoxTouchesFloor() {
    if (!flow.IsOff()) {
        tweenShake.Start();
    }
}

void LootBoxPanel::Shake(float progress) {
    rt_btn->SetLocalAngles({0, 0, curve_shake.Evaluate(progress)});
}

} // namespace game
