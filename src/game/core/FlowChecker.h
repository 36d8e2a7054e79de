#pragma once

namespace game {

// Where a screen or a button stands between hidden and shown.
struct FlowChecker {
    enum class FlowState { OFF, ON, FLOW_TO_ON, FLOW_TO_OFF };

    FlowState currState = FlowState::OFF;

    bool IsOff() const { return currState == FlowState::OFF; }
    bool IsOn() const { return currState == FlowState::ON; } // Only now do its buttons count.
    bool IsShowing() const { return currState == FlowState::FLOW_TO_ON; }
    bool IsHiding() const { return currState == FlowState::FLOW_TO_OFF; }
    bool IsOnOrShowing() const { return IsOn() || IsShowing(); }
};

} // namespace game
