/*
 * Swings a node about a recorded rest pose, driven by a tween whose progress goes to Place. Shake
 * measures how far the node is from rest, then starts or restarts the tween; Place adds the fading
 * remainder and the curve's swing to the rest pose. The rest pose must exist before either, which
 * CheckInit sees to.
 */
#include "game/core/tween/Shaker.h"

namespace game {
namespace {

constexpr float USUAL_TIME = 0.75f;

} // namespace

void Shaker::Bind(Fields& fields) {
    fields.Required("curve", curve);
    fields.Optional("useRectTransform", useRectTransform);
    fields.Optional("timeMin", timeMin);
    fields.Optional("timeMax", timeMax);
    fields.Optional("posOffsetMultiplier", offsetMultiplier.position);
    fields.Optional("rotOffsetMultiplier", offsetMultiplier.rotation);
    fields.Optional("scaleOffsetMultiplier", offsetMultiplier.scale);
    fields.Optional("overallMultiplier", overallMultiplier);
    fields.Optional("usePosCorrection", usePosCorrection);
    fields.Optional("useRotCorrection", useRotCorrection);
    fields.Optional("useScaleCorrection", useScaleCorrection);
}

// Shake calls this as well, so a shake requested before OnCreate still has a rest pose to measure
// from.
void Shaker::CheckInit() {
    if (!rest) {
        rest = GetPose();
        tweenShaking.onPrepared = [this] { RandomizeParams(); };
        tweenShaking.timeMin = timeMin;
        tweenShaking.timeMax = timeMax;
    }
}

void Shaker::RandomizeParams() {
    signs = Tween::RandomizeVector3(Vec3(1));
}

void Shaker::Shake(float force, float time) {
    // Leaves a shake in progress as it is.
    if (force == 0) {
        return;
    }
    CheckInit();
    shakingForce = overallMultiplier * force;

    // What is left of the last shake, as a distance from the rest pose, so that the new one starts where
    // the node is even when it rests away from the origin.
    const TransformValues displacement = GetPose() - *rest;
    correction.position = usePosCorrection ? displacement.position : Vec3(0);
    // Two readings within -180..180 can differ by more than half a turn: -170 against a rest of
    // 170 gives -340, the same turn as 20.
    correction.rotation = useRotCorrection ? SignedAngles(displacement.rotation) : Vec3(0);
    correction.scale = useScaleCorrection ? displacement.scale : Vec3(0);

    // A time of 0 is passed on, and SetTime raises it to its minimum.
    tweenShaking.SetTime(time < 0 ? USUAL_TIME : time);
    tweenShaking.Start();
}

// Must use the same kind of position as SetPos, since Shake subtracts readings from the rest pose
// and Place writes the sum back.
Vec3 Shaker::GetPos() const {
    return useRectTransform ? Vec3(Owner().AnchoredPosition(), 0) : Owner().LocalPosition();
}

Vec3 Shaker::GetRot() const {
    return Tween::GetRotation(Owner());
}

Vec3 Shaker::GetScale() const {
    return Owner().LocalScale();
}

void Shaker::SetPos(Vec3 pos) {
    if (useRectTransform) {
        Owner().SetAnchoredPosition(pos);
    } else {
        Owner().SetLocalPosition(pos);
    }
}

void Shaker::SetRot(Vec3 rot) {
    Owner().SetLocalAngles(rot);
}

void Shaker::SetScale(Vec3 scale) {
    Owner().SetLocalScale(scale);
}

void Shaker::Place(float progress) {
    const Vec3 swing = signs * shakingForce * curve.Evaluate(progress);
    // Worked out from the rest pose each time, so errors do not build up from frame to frame. A
    // remainder of 4 has shrunk to 3 at progress 0.25 and is gone at 1.
    const TransformValues base = *rest + correction * (1 - progress);
    SetPos(base.position + offsetMultiplier.position * swing);
    SetRot(base.rotation + offsetMultiplier.rotation * swing);
    SetScale(base.scale + offsetMultiplier.scale * swing);
}

} // namespace game
