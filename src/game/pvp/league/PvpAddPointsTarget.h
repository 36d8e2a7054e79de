/*
 * Declares the counter with its bound layout values, the state of the current run and the tweens
 * that drive it. The tween callbacks capture this, so the object must stay at its address while
 * they can still be called.
 */
#pragma once

#include "engine/math/Curve.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class Text;
}

namespace game {

// The counter that slides in after a league fight and counts up the points that the fight earned.
class PvpAddPointsTarget : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void StartFx(int pointsToAdd, bool win);

private:
    void Slide(float shown);
    void SlideOut(float delay);
    void Count(float progress);
    void Pulse(float progress);
    void Finish(float progress);
    void SetPointsText(int points);

    float posY_win = 160;
    float posY_fail = 260;
    float posX_hidden = -150;
    float posX_delta = 180;
    float rayStartX = -170;
    float rayDeltaX = 380;
    float time_addPoints_win = 1;
    float time_addPoints_fail = 1;
    float time_limitedAction_win = 0.09f;
    float time_limitedAction_fail = 0.15f;
    Color color_txt_win;
    Ref<Text> text_quantity;
    Ref<Node> rt_txtParent;
    Ref<Node> rt_image;
    Ref<Node> rt_ray;
    Curve curve_scale;

    int points_toAdd = 0;
    // StartFx sets this and posY for each run from the win or fail fields, so the starting values
    // here do not last.
    float stepInterval = 0.09f;
    float lastTimePointsUpdated = 0;
    float posY = 160;

    TweenValue tween_showHide{0.35f, [this](float v) { Slide(v); }, Easing::OutQuad};
    // The time of 1 is replaced by StartFx before each count.
    TweenValue tween_count{1, [this](float v) { Count(v); }};
    TweenValue tween_pulse{0.5f, [this](float v) { Pulse(v); }};
    TweenValue tween_finish{0.6f, [this](float v) { Finish(v); }};
};

} // namespace game
