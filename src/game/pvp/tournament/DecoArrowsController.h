#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class Image;
}

namespace game {

class DecoArrow;

// Six arrows that slide to the right in a loop, a third of a cycle apart, on the tournament panel.
class DecoArrowsController : public Component {
public:
    static constexpr float deltaX = 150;
    static constexpr float time = 3;

    void Bind(Fields& fields) override;
    void Init();
    void StartFX();
    void StopFX() { tween.Break(); }

    // Where an arrow of phase `delay` stands at progress `progress`, 0 to 1.
    static float PhaseAt(float delay, float progress);

private:
    void Move(float progress);

    std::vector<Ref<DecoArrow>> dArrows;
    Curve curve_alpha;
    TweenValue tween{time, [this](float v) { Move(v); }};
};

} // namespace game
