#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// A picture that arrives with a pop some time after its panel.
class PopIn : public Component {
public:
    void Bind(Fields& fields) override;

    // Out of sight until it plays, if it is one that grows.
    void Prepare();
    // Only while its node is active; it stops when that goes off.
    void Play();

private:
    void OnDisable() override { tween.Break(); }

    void Pop() const;
    void Grow(float progress);

    float delay = 0;
    float pitch = 1;
    int vibration = 0;           // Milliseconds.
    std::optional<Curve> growth; // Without it, it is only heard.

    TweenValue tween{1, [this](float v) { Grow(v); }, Easing::OutBack};
};

} // namespace game
