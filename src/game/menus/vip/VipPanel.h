#pragma once

#include "game/core/FlowChecker.h"
#include "game/core/tween/TweenValue.h"
#include "game/ui/panels/FadeGroup.h"

namespace game {

// The VIP pack's window, which shows one page at a time. Every button on a page closes it. It stays out of
// sight, and takes no press, until a page's start delay is over.
class VipPanel : public Component {
public:
    struct Timing {
        float delay;
        float time;
    };

    void Bind(Fields& fields) override;
    void Init();

    const FlowChecker& flowChecker() const { return flow; }

    // Replaces whatever it shows. `onAppear` runs as it comes into sight.
    void Show(Node& newPage, Timing timing, Action onAppear = {});
    // Whether it is closing now, or will as soon as it has opened.
    bool TryToHideDown();
    void Deact();

    // Looks again at whether a banner takes up the bottom of the screen.
    void SwitchPos_main();

    Action onHideStart;

private:
    void Appear();
    void Step(float shown);
    void Settle();

    Ref<Node> dimmer;
    Ref<Node> rt_innerWrapper;
    Curve curve_showUp;
    Curve curve_hideDown;

    Ref<Node> page;
    FadeGroup dimming;
    FlowChecker flow;
    bool hideDownAwaiting = false;
    TweenValue tween_showHide{1, [this](float v) { Step(v); }};
};

} // namespace game
