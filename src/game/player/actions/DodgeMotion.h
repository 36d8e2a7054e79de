#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/core/values/TransformValues.h"

namespace game {

// Swings its node out to one side and back to the origin. Until halfway back, the player is out of reach.
class DodgeMotion : public Component {
public:
    DodgeMotion();

    void Bind(Fields& fields) override;

    // From wherever the last dodge has got to.
    void Start(bool left);

    bool IsImmune() const { return immune; }
    void EndImmunity() { immune = false; }

private:
    void BeginPass(const TransformValues& target, float time, Easing easing);

    TransformValues dodgedLeft{{-2.5f, -0.3f, 0.1f}, {0, 30, 10}};

    TransformValues from;
    TransformValues to;
    bool outward = false;
    bool immune = false;
    TweenValue tweenDodge{1, [this](float v) { Lerp(from, to, v).ApplyTo(Owner()); }};
};

} // namespace game
