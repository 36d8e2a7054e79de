#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class MyButton;

// The plain end of a fight: one button, to go on after a win or to give up after a defeat.
class MenuGamover : public Component {
public:
    static inline Ref<MenuGamover> inst;

    void Bind(Fields& fields) override;

    // After a defeat the button offers another try, or else the way back.
    void Show(bool next, bool retryOrBack_txt);
    void Hide();

private:
    void OnCreate() override;

    void OnPressed(bool next);
    void Place(float shown);
    void Swell(float share);

    Ref<Node> rt_wrapper;
    Ref<MyButton> nextButton;
    Ref<MyButton> retryButton;
    Ref<Node> go_failTxt_retry;
    Ref<Node> go_failTxt_back;
    Curve shakeCurve;
    float time_show = 0.45f;
    float time_hide = 0.23f;
    float posY_hidden = -600;

    float posY_shown = 0; // Where content put it.
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    TweenLoop tweenShake{0.73f, TweenLoop::Rest{1.6f}, [this](float v) {
                             rt_wrapper->SetLocalAngles({0, 0, shakeCurve.Evaluate(v)});
                         }};
    TweenValue tweenSwell{0.34f, [this](float v) { Swell(v); }, Easing::InOutCubic};
};

} // namespace game
