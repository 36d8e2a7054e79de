#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class Text;
}

namespace game {

// A line on a strip that opens across the screen with a sound, and closes again.
class TextStrip : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void Open(float seconds);

private:
    void OnCreate() override;

    void Step(float progress);

    Ref<Text> text;
    Curve curve_showHideText;
    AudioClip sound;

    Vec2 sizeStd;
    float textAlphaStd = 1;
    TweenValue tween_showHideTxt{1, [this](float progress) { Step(progress); }};
};

} // namespace game
