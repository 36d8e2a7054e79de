#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/core/values/TransformValues.h"

namespace game {

// Lets its node wander gently and for ever around its rest pose. Position, rotation and scale each go
// from one random point to the next at their own pace.
class TweenBreatheEffect : public Component {
public:
    void Bind(Fields& fields) override;

    // Records the rest pose, the first time only.
    void CheckInit();

private:
    void OnCreate() override { CheckInit(); }
    void OnEnable() override;
    void OnDisable() override;

    void AimPosition();
    void AimRotation();
    void AimScale();

    float timeMin = 1;
    float timeMax = 1;
    float delayMin = 0;
    float delayMax = 0;
    bool delayOnlyOnStart = false;
    Vec3 posRange;
    Vec3 rotRange;
    Vec3 scaleRange;
    bool keepScaleProportions = true;

    std::optional<TransformValues> rest;
    TransformValues from;
    TransformValues to;
    TweenValue tweenPos{1,
                        [this](float v) { Owner().SetLocalPosition(Lerp(from.position, to.position, v)); }};
    TweenValue tweenRot{1, [this](float v) { Owner().SetLocalAngles(Lerp(from.rotation, to.rotation, v)); }};
    TweenValue tweenScale{1, [this](float v) { Owner().SetLocalScale(Lerp(from.scale, to.scale, v)); }};
};

} // namespace game
