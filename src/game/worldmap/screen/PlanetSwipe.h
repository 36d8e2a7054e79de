#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/ui/panels/FadeGroup.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class MyButton;

// The whole screen behind the map's buttons. A swipe on it, or a tap on one of its two arrows, turns the
// ring.
class PlanetSwipe : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void ShowUp();
    void HideDown();

private:
    bool IsListening() const;
    void OnRelease();
    void ShakeArrows(float progress);

    Ref<MyButton> button;
    Ref<Node> rt_fx_arrow_left;
    Ref<Node> rt_fx_arrow_right;
    Ref<Node> rt_tapLeft;
    Ref<Node> rt_tapRight;

    FadeGroup images;
    bool isPressed = false;
    SlidingPanel panel{*this, [this](float shown) { images.SetOpacity(shown); }};
    TweenLoop tween_arrowsShake{0.45f, TweenLoop::Rest{1.5f}, [this](float v) { ShakeArrows(v); }};
};

} // namespace game
