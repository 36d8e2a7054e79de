#pragma once

#include "game/core/tween/TweenValue.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

// A bar that shows a loss: the fill drops at once, and a trail behind it follows over half a second.
class TrailingBar : public Component {
public:
    void Bind(Fields& fields) override;

    void Set(float share);
    // The fill alone, or the trail alone, at once.
    void SetPart(float share, bool isTrail);
    // Returns false when the trail is there already.
    bool DropTo(float share, Easing easing);

    void SetColor(Color color);

private:
    void MoveTrail(float progress);

    Ref<Image> fill;
    Ref<Image> trail;
    float trailFrom = 0;
    TweenValue tweenTrail{0.5f, [this](float progress) { MoveTrail(progress); }};
};

} // namespace game
