#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// Rocks the view by turning the node that carries both the camera and the player's arms.
class CameraShake : public Component {
public:
    void Bind(Fields& fields) override;

    // Starts over if it is running; what the old shake left fades out during the new one. A negative `time`
    // means the usual one.
    void Start(float newForce, bool isSingle, float time);
    void StartForLastTime(float newForce, bool isSingle);
    void Finish() { tweenShaking.Finish(); }

private:
    void Place(float progress);

    Ref<Node> parent;
    float shakingTime = 1;
    float maxXYDegShakingOffset = 1.5f;
    float maxZDegShakingOffset = 0.675f;
    Curve curve;
    Curve curveSingle;

    float force = 0;
    bool single = false;
    Vec3 signs{1};
    Vec3 correction{0};
    TweenValue tweenShaking{1, [this](float progress) { Place(progress); }};
};

} // namespace game
