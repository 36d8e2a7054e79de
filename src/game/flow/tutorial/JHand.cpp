/*
 * Plays two looping demonstrations with one hand, a tap and a drag, each timed by a one-second
 * tween whose events set off the animator's gestures and pull the real attack button along. The
 * panel scales the hand in and out around them. Once the hand has shrunk away, the panel's
 * callback runs Disable, which breaks both tweens.
 */
#include "game/flow/tutorial/JHand.h"

#include "engine/animation/Animator.h"
#include "game/battle/controls/ControlButtonAttack.h"
#include "game/battle/controls/ControlButtonsController.h"

namespace game {
namespace {

constexpr float SCALE_TIME = 0.35f;

// Shares of one drag, which takes a second.
constexpr float PUSH_AT = 0.45f;
constexpr float LIFT_AT = 0.83f;
constexpr float DRAG_PAUSE = 0.25f;

} // namespace

void JHand::Bind(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("tapDodgePos", tapDodgePos);
    fields.Required("tapBlockPos", tapBlockPos);
    fields.Required("dragPunchFrom", dragPunchFrom);
    fields.Required("dragPunchTo", dragPunchTo);
    fields.Required("dragPunchCurve", dragPunchCurve);
    fields.Required("dragPunchButtonCurve", dragPunchButtonCurve);
}

void JHand::OnCreate() {
    InitDemonstrations();
    // Lessons bring the time scale down to 0, where a scaled tween would stand still.
    panel.tween.unscaledDeltaTime = true;
    panel.onHidden = [this] { Disable(); };
    Disable();
}

void JHand::InitDemonstrations() {
    const Action tap = [this] { AnimateTap(); };
    // Two taps a pass. Starting at 0.25 leaves 0.45 s before the first one instead of 0.7.
    tweenTapTutorial.tweenEvents = {{tap, 0.7f}, {tap, 1}};
    tweenTapTutorial.startFromPercent = 0.25f;

    const Action lift = [this] { SetAnimatePush(false); };
    tweenDragPunch.tweenEvents = {{[this] { DragButton(); }, PUSH_AT}, {lift, LIFT_AT}};
    // Just short of PUSH_AT, so that little of the pass goes by before the first press.
    tweenDragPunch.startFromPercent = 0.4f;
    tweenDragPunch.SetDelay(DRAG_PAUSE);

    for (Tween* tween : {&tweenTapTutorial, &tweenDragPunch}) {
        tween->looping = Tween::Looping::REPEAT;
        tween->unscaledDeltaTime = true;
    }
}

void JHand::Show() {
    fullScale = 1;
    panel.Show(SCALE_TIME, Easing::InOutQuad);
}

void JHand::ShowTap(const TransformValues& pose) {
    Place(pose);
    Show();
    tweenTapTutorial.Start();
}

void JHand::ShowDragPunch() {
    Show();
    tweenDragPunch.Start();
}

void JHand::HideTapTutorial() {
    tweenTapTutorial.Break();
    Hide();
}

void JHand::HideDragPunch() {
    tweenDragPunch.Break();
    Hide();
}

void JHand::Hide() {
    if (panel.IsOnOrShowing()) {
        // A hand caught at half size takes 0.5 as its full scale, so it shrinks from there instead
        // of jumping to 1 first. Show puts the 1 back.
        fullScale = Owner().LocalScale().x;
        panel.Hide(SCALE_TIME, Easing::InCubic);
    }
}

void JHand::Disable() {
    tweenTapTutorial.Break();
    tweenDragPunch.Break();
    panel.Deact();
}

void JHand::SetAnimatePush(bool push) {
    animator->SetBool(PUSH, push);
}

void JHand::AnimateTap() {
    animator->SetTrigger(TAP);
}

void JHand::Place(const TransformValues& pose) {
    // The offset is asked for on each call, so the drag, which places the hand at every step,
    // keeps up with controls that move.
    Owner().SetAnchoredPosition(Vec2(pose.position) + Vec2(0, ControlButtonsController::inst->posYOffset()));
    Owner().SetLocalAngles(pose.rotation);
}

void JHand::DragButton() {
    SetAnimatePush(true);
    // A pass takes a second, so the difference of the shares is also a time: 0.83 - 0.45 = 0.38 s,
    // and the button arrives as the hand lifts.
    ControlButtonsController::inst->DragButton(ControlAction::ATTACK_RIGHT, DRAGGED_BUTTON_POS,
                                               LIFT_AT - PUSH_AT, dragPunchButtonCurve);
}

} // namespace game
