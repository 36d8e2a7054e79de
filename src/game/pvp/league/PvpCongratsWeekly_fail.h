#pragma once

#include "engine/math/Curve.h"
#include "game/core/tween/TweenValue.h"
#include "game/pvp/league/CongratsFrame.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class MyButton;

// The popup that closes a week without a reward: the place, and a robot's word of encouragement.
class PvpCongratsWeekly_fail : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();
    void Deact();

    bool ShowUp(int place);
    bool HideDown();

private:
    void Place(float shown);
    void FadeTapToClose(Tween::Direction direction);
    void SetTapToCloseAlpha(float alpha);

    Ref<Node> rt_innerWrapper;
    Curve curve_showHide_rt;
    Ref<Image> img_bg;
    Ref<Text> text_place;
    Ref<Text> text_tapToClose;
    Ref<MyButton> button;

    float bgAlpha = 1;
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    TweenValue tween_waitAndHide{5};
    TweenValue tween_tapToClose{CongratsFrame::TAP_TO_CLOSE_FADE,
                                [this](float alpha) { SetTapToCloseAlpha(alpha); }};
};

} // namespace game
