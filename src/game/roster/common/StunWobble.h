#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// Makes a stunned body reel, by turning the node that it hangs on, while its head tumbles over and over.
class StunWobble : public Component {
public:
    void Bind(Fields& fields) override;

    void Play(float seconds);
    // Stands the body upright at once.
    void Stop();

private:
    void Reel(float v);

    Ref<Node> headBoneTransform; // A bone of the animator, which gives it its own angles back afterwards.
    Vec3 stunnedRot{20, 14, -8};
    float headStunnedRot = 720;
    Curve curveStunnedRot; // About y and z.
    Curve curveStunnedRotX;

    float sense = 1;
    TweenValue tweenStunnedRot{1, [this](float v) { Reel(v); }};
};

} // namespace game
