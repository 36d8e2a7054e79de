#pragma once

#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

// A caption with the saved level, which pops up and sinks away in real time. Asked to turn back on its
// way, it finishes the way first.
class LVL_txt : public Component {
public:
    static inline Ref<LVL_txt> inst;

    void Bind(Fields& fields) override;

    void ShowUp();
    void HideDown();

private:
    void OnCreate() override;

    void Place(float shown);
    void Bob(float progress);

    Ref<Text> txt;
    Curve curve_txtIdle;

    Vec2 posHidden;
    Vec3 fullScale;
    Action queued;
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    TweenValue tween_showEnd{0.8f, [this](float progress) { Bob(progress); }};
};

} // namespace game
