/*
 * Spins the vanes by a speed that one tween raises, and blends them open with a second tween when
 * the shot is fired.
 */
#include "game/player/weapons/guns/PlasmaWings.h"

#include "engine/animation/PoseBlend.h"

namespace game {

void PlasmaWings::Bind(Fields& fields) {
    fields.Required("curveOpen", tweenOpen.easing);
    fields.Optional("rotSpeedMax", rotSpeedMax);
}

void PlasmaWings::SpinUp(float time) {
    tweenSpinUp.SetTime(time);
    tweenSpinUp.Start();
}

void PlasmaWings::Stop() {
    tweenSpinUp.Break();
    rotSpeed = 0;
}

void PlasmaWings::ThrowOpen() {
    // Ends the spin-up as well, which would otherwise go on writing rotSpeed while the vanes open.
    Stop();
    tweenOpen.Start();
}

void PlasmaWings::Update() {
    if (rotSpeed != 0) {
        // Scaled by frame time, so 1080 gives three turns a second at any frame rate.
        Owner().SetLocalAngles(Owner().LocalAngles() + FORWARD_AXIS * (rotSpeed * Time::Delta()));
    }
}

void PlasmaWings::Open(float share) {
    Owner().Require<PoseBlend>().SetWeight(share * PoseBlend::FULL_WEIGHT);
}

} // namespace game
