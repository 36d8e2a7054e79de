#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

// The strip that opens across the map and closes again when a new pack of missions comes up.
class AreaClearedFX : public Component {
public:
    static constexpr float DURATION = 1.3f;

    void Bind(Fields& fields) override;

    // The colours start over for an id beyond the last.
    void Play(int colorID);

private:
    void OnCreate() override;

    void Open(float progress);

    Ref<Text> text;
    std::vector<Color> colors;
    Curve curve_showHideText;
    AudioClip sound_areaCleared;

    Vec2 sizeStd;
    float textAlphaStd = 1;
    TweenValue tween_showHideTxt{DURATION, [this](float progress) { Open(progress); }};
};

} // namespace game
