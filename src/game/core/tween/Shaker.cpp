#include "game/core/tween/Shaker.h"

namespace game {
namespace {

constexpr float USUAL_TIME = 0.75f;

} // namespace

void Shaker::Bind(Fields& fields) {
    fields.Required("curve", curve);
    fields.Optional("useRectTransform", useRectTransform);
    fields.Optional("posOffsetMultiplier", offsetMultiplier.position);
    fields.Optional("rotOffsetMultiplier", offsetMultiplier.rotation);
    fields.Optional("scaleOffsetMultiplier", offsetMultiplier.scale);
    fields.Optional("overallMultiplier", overallMultiplier);
    fields.Optional("usePosCorrection", usePosCorrection);
    fields.Optional("useRotCorrection", useRotCorrection);
    fields.Optional("useScaleCorrection", useScaleCorrection);
    fields.Check(curve.Evaluate(0) == 0 && curve.Evaluate(1) == 0,
                 "a shaker's curve must start and end at 0");
}

void Shaker::CheckInit() {
    if (!rest) {
        rest = GetPose();
        tweenShaking.onPrepared = [this] { signs = Tween::RandomizeVector3(Vec3(1)); };
    }
}

void Shaker::Shake(float force, float time) {
    if (force == 0) {
        return;
    }
    CheckInit();
    shakingForce = overallMultiplier * force;

    const TransformValues displacement = GetPose() - *rest;
    correction.position = usePosCorrection ? displacement.position : Vec3(0);
    correction.rotation = useRotCorrection ? SignedAngles(displacement.rotation) : Vec3(0);
    correction.scale = useScaleCorrection ? displacement.scale : Vec3(0);

    tweenShaking.SetTime(time < 0 ? USUAL_TIME : time);
    tweenShaking.Start();
}

TransformValues Shaker::GetPose() const {
    TransformValues pose(Owner());
    if (useRectTransform) {
        pose.position = {Owner().AnchoredPosition(), 0};
    }
    return pose;
}

void Shaker::Place(float progress) {
    const Vec3 swing = signs * shakingForce * curve.Evaluate(progress);
    const TransformValues base = *rest + correction * (1 - progress);
    const Vec3 position = base.position + offsetMultiplier.position * swing;
    if (useRectTransform) {
        Owner().SetAnchoredPosition(position);
    } else {
        Owner().SetLocalPosition(position);
    }
    Owner().SetLocalAngles(base.rotation + offsetMultiplier.rotation * swing);
    Owner().SetLocalScale(base.scale + offsetMultiplier.scale * swing);
}

} // namespace game
