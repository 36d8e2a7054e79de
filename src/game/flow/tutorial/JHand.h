#pragma once

#include "game/core/values/TransformValues.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Animator;
}

namespace game {

// The hand that shows what a lesson wants: it taps a button, or drags the attack button. Its places count
// from the control panel, and it moves in real time.
class JHand : public Component {
public:
    void Bind(Fields& fields) override;

    void ShowTapOnDodge() { ShowTap(tapDodgePos); }
    void ShowTapOnBlock() { ShowTap(tapBlockPos); }
    void ShowDragPunch();
    // Where the demonstration drags the attack button, from where it presses it.
    Vec2 DemonstratedDrag() const { return DRAGGED_BUTTON_POS - Vec2(dragPunchFrom.position); }

    void HideTapTutorial();
    void HideDragPunch();

    // It grows in, and shrinks away before it is switched off.
    void Show();
    void Hide();
    // Off at once, with no demonstration running.
    void Disable();

    // The hand's own gestures, apart from the demonstrations.
    void SetAnimatePush(bool push);
    void AnimateTap();

private:
    static constexpr Vec2 DRAGGED_BUTTON_POS{8.9f, 264};

    // In the order of the animator's parameters.
    enum Parameter { PUSH, TAP };

    void OnCreate() override;

    void InitDemonstrations();
    void ShowTap(const TransformValues& pose);
    void Place(const TransformValues& pose);
    void DragButton();

    Ref<Animator> animator;
    TransformValues tapDodgePos;
    TransformValues tapBlockPos;
    TransformValues dragPunchFrom;
    TransformValues dragPunchTo;
    Curve dragPunchCurve;
    Easing dragPunchButtonCurve;

    float fullScale = 1; // Less while it shrinks from half grown.
    SlidingPanel panel{*this, [this](float shown) { Owner().SetLocalScale(fullScale * shown); }};
    TweenValue tweenTapTutorial{1};
    TweenValue tweenDragPunch{
        1, [this](float v) { Place(Lerp(dragPunchFrom, dragPunchTo, dragPunchCurve.Evaluate(v))); }};
};

} // namespace game
