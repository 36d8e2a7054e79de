#pragma once

#include "game/core/tween/TweenLoop.h"

namespace game {

// The idle decoration of an offer or a prize: a star turns to and fro, and the picture breathes, springs or
// hops, as chance has it at each start. It may have either part alone.
class IAP_offerFX : public Component {
public:
    void Bind(Fields& fields) override;
    // Takes the picture's pose as its rest.
    void Init();

    void StartFX();
    // The picture keeps its pose until the next start.
    void StopFX();

private:
    enum class Motion { BREATHE, SPRING, HOP };

    void StartMotion();
    void Move(float progress);

    Ref<Node> rt_star;
    Ref<Node> rt_item;

    Vec3 item_stdScale;
    Vec2 item_stdPos;
    Motion motion = Motion::BREATHE;
    TweenLoop tweenStar{1, 1, [this](float v) { rt_star->SetLocalAngles({0, 0, 360 * v}); }};
    TweenValue tweenItem{1, [this](float v) { Move(v); }};
};

} // namespace game
