#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/core/values/TransformValues.h"

namespace game {

// Shakes its node along a curve, with a random sign for each axis. Put it on a node whose pose nothing
// else changes: the shake is drawn about the pose that it first found, and a curve that ends at 0 returns
// it there.
class Shaker : public Component {
public:
    void Bind(Fields& fields) override;

    // Records the rest pose, the first time only.
    void CheckInit();

    // A negative `time` means the usual 0.75 s. What an unfinished shake left fades out during this one.
    void Shake(float force, float time = -1);
    // Each shake draws new signs when it begins.
    void RandomizeParams();

    // A rectangle's position is its anchored one, with z 0. Angles read in -180..180.
    Vec3 GetPos() const;
    Vec3 GetRot() const;
    Vec3 GetScale() const;
    void SetPos(Vec3 pos);
    void SetRot(Vec3 rot);
    void SetScale(Vec3 scale);

private:
    void OnCreate() override { CheckInit(); }

    TransformValues GetPose() const { return TransformValues(GetPos(), GetRot(), GetScale()); }
    void Place(float progress);

    bool useRectTransform = false;
    float timeMin = 0.75f; // The shake's duration, unless Shake names one.
    float timeMax = 0.75f;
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
