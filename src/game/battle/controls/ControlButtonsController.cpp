/*
 * Runs the five buttons as one panel. OnStart wires each button to the shared press and release
 * signals. For a fight, OnGoActive picks looks and places from the layout, slides the needed
 * buttons in one after another and flips the panel into view; OnActive then lets them take
 * presses. Hide sends the buttons out and flips the panel back. The other calls pass readiness,
 * shaking and dragging on to the button of an action.
 */
#include "game/battle/controls/ControlButtonsController.h"

#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr Vec3 ROT_HIDDEN{180, 0, 0};
constexpr float FLIP_TIME = 0.1f;
constexpr float SLIDE_STAGGER = 0.05f;

ControlButton::Mode ModeFor(bool isFullSet) {
    return isFullSet ? ControlButton::Mode::DEFAULT : ControlButton::Mode::ALTERNATIVE_1;
}

} // namespace

void ControlButtonsController::Bind(Fields& fields) {
    fields.Required("buttonAttackRight", buttonAttackRight);
    fields.Required("buttonAttackLeft", buttonAttackLeft);
    fields.Required("buttonBlock", buttonBlock);
    fields.Required("buttonDodgeLeft", buttonDodgeLeft);
    fields.Required("buttonDodgeRight", buttonDodgeRight);
    fields.Required("selectedTransform", selectedTransform);
    fields.Optional("MyposYOffsetAndroidAds", MyposYOffsetAndroidAds);
}

void ControlButtonsController::OnCreate() {
    inst = this;
    SetPosYOffset(MyposYOffsetAndroidAds);
    // Hide leaves the block button in its place, so it is switched off here, once the panel has
    // turned away. The flip that brings the panel in ends here too and must not disable it.
    tweenShow.onComplete = [this] {
        if (tweenShow.direction == Tween::Direction::BACKWARD) {
            buttonBlock->Disable();
        }
    };
}

void ControlButtonsController::OnStart() {
    const Action release = [] { actionReleased.Raise(); };
    for (const ControlAction action : CONTROL_ACTIONS) {
        const bool dodge = action == ControlAction::DODGE_LEFT || action == ControlAction::DODGE_RIGHT;
        Button(action).Init([action] { actionPressed.Raise(action); }, dodge ? nullptr : release);
    }
}

std::array<ControlButton*, 5> ControlButtonsController::Buttons() const {
    // Button() uses the action's number as an index, so this order must match ControlAction:
    // DODGE_LEFT is 3 and finds buttonDodgeLeft.
    return {buttonAttackRight.Get(), buttonAttackLeft.Get(), buttonBlock, buttonDodgeLeft, buttonDodgeRight};
}

ControlButton& ControlButtonsController::Button(ControlAction action) const {
    return *Buttons()[static_cast<size_t>(action)];
}

void ControlButtonsController::OnGoActive(const ControlsLayout& layout) {
    // The display types come before Prepare, which reads them to choose picture and colour.
    buttonAttackRight->SetDisplayType(layout.right, layout.rightPicture);
    buttonAttackLeft->SetDisplayType(layout.left, layout.leftPicture);

    // A button takes its alternative place when its neighbour stays away: the right attack without
    // a left one, the dodges without a block. The delays are fixed by button, 0, 0.05, 0.1, 0.15
    // and 0.2, so an absent button leaves a gap in the rhythm.
    buttonAttackRight->Prepare(true, 0, ModeFor(layout.bothHands));
    if (layout.bothHands) {
        buttonAttackLeft->Prepare(true, SLIDE_STAGGER, ControlButton::Mode::DEFAULT);
    }
    if (layout.shield) {
        buttonBlock->Prepare(true, 2 * SLIDE_STAGGER, ControlButton::Mode::DEFAULT);
    }
    buttonDodgeLeft->Prepare(true, 3 * SLIDE_STAGGER, ModeFor(layout.shield));
    buttonDodgeRight->Prepare(true, 4 * SLIDE_STAGGER, ModeFor(layout.shield));

    // Turns the panel away at once, before the tween's first step can show it in its old pose.
    Flip(0);
    tweenShow.Play(Tween::Direction::FORWARD, FLIP_TIME, Easing::OutQuad);
    SoundPlayer::inst()->PlayHudLoad();
}

void ControlButtonsController::OnActive() {
    for (ControlButton* button : Buttons()) {
        button->OnActivate();
    }
}

void ControlButtonsController::Hide() {
    const ControlButton& block = *buttonBlock;
    for (ControlButton* button : Buttons()) {
        // The negative delay keeps the block button from sliding out; it leaves with the panel's
        // flip.
        button->Hide(button == &block ? -1 : 0);
    }
    tweenShow.Play(Tween::Direction::BACKWARD, FLIP_TIME, Easing::InQuad);
}

void ControlButtonsController::SetButtonsEnable(bool enabled, bool disableAnyway) {
    for (ControlButton* button : Buttons()) {
        button->SetButtonEnabled(enabled, disableAnyway);
    }
}

void ControlButtonsController::ShakeButtons(float force) {
    for (ControlButton* button : Buttons()) {
        button->EnableShaking(force);
    }
}

void ControlButtonsController::ShowReady(ControlAction action, float share) {
    Button(action).OnReady(share);
}

void ControlButtonsController::ShowPartlyReady(ControlAction action, float share, bool ready) {
    Button(action).OnPartialReady(share, ready);
}

void ControlButtonsController::DragButton(ControlAction action, Vec2 position, float time, Easing easing) {
    Button(action).StickToPos(position, time, std::move(easing), {}, true);
}

void ControlButtonsController::SetPosYOffset(float offset) {
    Owner().SetAnchoredPosition({0, offset});
    // A button that follows the finger is moved under this node, so both must stand at the same
    // height or it would jump.
    selectedTransform->SetAnchoredPosition({0, offset});
}

void ControlButtonsController::Flip(float shown) {
    // From 180 degrees at 0, through 90 at one half, to upright at 1.
    Owner().SetLocalAngles(ROT_HIDDEN * (1 - shown));
}

} // namespace game
