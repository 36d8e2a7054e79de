#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/core/values/TransformValues.h"

namespace game {

// Shakes its node along a curve that starts and ends at 0, with a random sign for each axis. Put it on a
// node whose pose nothing else changes: it always returns to the pose that it first found.
class Shaker : public Component {
public:
    void Bind(Fields& fields) override;

    // Records the rest pose, the first time only.
    void CheckInit();

    // A negative `time` means the usual 0.75 s. What an unfinished shake left fades out during this one.
    void Shake(float force, float time = -1);

private:
    void OnCreate() override { CheckInit(); }

    TransformValues GetPose() const;
    void Place(float progress);

    bool useRectTransform = false;
    TransformValues offsetMultiplier{Vec3(1), Vec3(1), Vec3(0)};
    float overallMultiplier = 1;
    Curve curve;
    bool usePosCorrection = true;
    bool useRotCorrection = true;
    bool useScaleCorrection = true;

    std::optional<TransformValues> rest;
    TransformValues correction;
    float shakingForce = 0;
    Vec3 signs{1};
    TweenValue tweenShaking{1, [this](float progress) { Place(progress); }};
};

} // namespace game
