#pragma once

#include "game/core/tween/TweenValue.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class MyButton;
class Riser;

// The countdown of the defeat panel, with its two revive buttons.
class ReviveTimer : public Component {
public:
    // The digit for a count of `seconds` that is `progress` through. It only reaches 1.
    static int DigitAt(float progress, int seconds);

    static constexpr const char* VIDEO_POSITION = "level_fail_qrtb";

    void Bind(Fields& fields) override;

    MyButton& VideoButton() const { return *btnAd_button; }
    MyButton& CoresButton() const { return *btnCores_button; }

    // The count starts once the timer is in place.
    void ShowUp(int price);
    void HideDown();
    // The timer and the cores button at once, and the video button only while a video is ready; or none of
    // them.
    void SetEnabled(bool enabled);

    // Holds the count, even one that has yet to start.
    void SetTimePause(bool pause);
    // The same, with a pause sign in place of the digit.
    void ShowPaused(bool pause);

    // Runs a moment after the count has reached 0.
    Action onTimeUp;

private:
    void OnCreate() override;

    void StartCount();
    void Count(float progress);
    void EndCount();
    void ChangeDigit(int digit);
    void Pulse(float progress);

    int reviveTime_i = 5;
    Ref<Riser> timer;
    Ref<Image> fill;
    Ref<Text> timerTXT;
    Ref<Node> pauseSign;
    Curve timerEffectCurve;
    Ref<Riser> btnAd;
    Ref<MyButton> btnAd_button;
    Ref<Riser> btnCores;
    Ref<MyButton> btnCores_button;
    Ref<Text> txt_reviveCostCores;

    bool withVideo = false;
    int secondsBefore = 0;
    bool held = false;
    TweenValue tween_countdown{1, [this](float v) { Count(v); }};
    TweenValue tween_secondChanged{0.35f, [this](float v) { Pulse(v); }};
    TweenValue tween_failTimeGap{0.4f};
};

} // namespace game
