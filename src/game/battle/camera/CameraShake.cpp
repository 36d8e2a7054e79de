/*
 * Turns the parent by a force along a curve, in directions drawn anew for each shake, while the
 * angles left by an earlier shake fade to nothing.
 */
#include "game/battle/camera/CameraShake.h"

namespace game {
namespace {

bool EndsAtRest(const Curve& envelope) {
    return envelope.Evaluate(0) == 0 && envelope.Evaluate(1) == 0;
}

} // namespace

void CameraShake::Bind(Fields& fields) {
    fields.Required("parent", parent);
    fields.Optional("shakingTime", shakingTime);
    fields.Optional("maxXYDegShakingOffset", maxXYDegShakingOffset);
    fields.Optional("maxZDegShakingOffset", maxZDegShakingOffset);
    fields.Required("curve", curve);
    fields.Required("curveSingle", curveSingle);
    fields.Check(EndsAtRest(curve) && EndsAtRest(curveSingle), "a shake's curves must start and end at 0");
}

void CameraShake::Start(float newForce, bool isSingle, float time) {
    if (newForce != 0) {
        tweenShaking.SetTime(time < 0 ? shakingTime : time);
        StartForLastTime(newForce, isSingle);
    }
}

// Keeps the time of the last Start. The present angles must be read before the tween starts, since
// its steps overwrite them.
void CameraShake::StartForLastTime(float newForce, bool isSingle) {
    force = newForce;
    single = isSingle;
    correction = Tween::GetRotation(*parent);
    signs = Tween::RandomizeVector3(Vec3(1));
    tweenShaking.Start();
}

// At progress 0 the envelope is 0 and `correction` counts whole, so nothing jumps; at 1 both are
// gone. With force 1.2, envelope 0.5 and the default reach, x and y get 0.9 degrees before
// `signs`.
void CameraShake::Place(float progress) {
    const Vec3 reach{maxXYDegShakingOffset, maxXYDegShakingOffset, maxZDegShakingOffset};
    const float envelope = (single ? curveSingle : curve).Evaluate(progress);
    parent->SetLocalAngles(force * envelope * signs * reach + (1 - progress) * correction);
}

} // namespace game
