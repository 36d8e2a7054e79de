/*
 * Adds up three turns of a button's node, each driven by its own tween: the tilt of a press, the
 * shake of a hit and the slow breath. Every step writes its own layer through SetRotation, which
 * sets the node to the sum, so the motions can overlap without overwriting each other. The shake
 * also shifts the node's position. Rest stops all three and clears what they left.
 */
#include "game/battle/controls/ControlButtonWobble.h"

namespace game {
namespace {

constexpr float PRESSED_PITCH = 16;
constexpr float TILT_DOWN_TIME = 0.2f;
constexpr float TILT_BACK_TIME = 0.35f;
constexpr float BREATH_PITCH = 7.5f;

constexpr float FORCE_GAIN = 20;
constexpr Vec3 DEGREES_PER_FORCE{1.5f, 1.5f, 0.675f};
constexpr float OFFSET_PER_FORCE = 0.025f;

} // namespace

void ControlButtonWobble::Bind(Fields& fields) {
    fields.Required("curveBomb", curveBomb);
}

void ControlButtonWobble::Init() {
    tweenRotOnPress.unscaledDeltaTime = true;
    tweenShaking.unscaledDeltaTime = true;
    tweenShaking.onPrepared = [this] { signs = Tween::RandomizeVector3(Vec3(1)); };
    tweenBreathe.unscaledDeltaTime = true;
}

void ControlButtonWobble::StartBreathing() {
    tweenBreathe.Start();
}

void ControlButtonWobble::Rest() {
    tweenRotOnPress.Break();
    tweenShaking.Break();
    tweenBreathe.Break();
    pitchTo = 0;
    Owner().SetAnchoredPosition(Vec2(0));
    RestoreRotLayers();
}

void ControlButtonWobble::SetRotation(uint8_t layerID, Vec3 rotation) {
    displacementLayers.at(layerID) = rotation;
    // With the press at 16 and the breath at -7.5, the pitch is 8.5. A layer above 2 makes at()
    // throw.
    Owner().SetLocalAngles(displacementLayers[0] + displacementLayers[1] + displacementLayers[2]);
}

void ControlButtonWobble::RestoreRotLayers() {
    displacementLayers = {};
    Owner().SetLocalAngles(Vec3(0));
}

void ControlButtonWobble::TiltDown() {
    Tilt(PRESSED_PITCH, TILT_DOWN_TIME, Easing::OutQuad);
}

void ControlButtonWobble::TiltBack(bool atOnce) {
    // This is the pitch aimed for, not the present one: 0 means that the button is upright or
    // already on its way back, and a second release changes nothing.
    if (pitchTo == 0) {
        return;
    }
    if (tweenRotOnPress.IsActive() && !atOnce) {
        // After a quick tap the tilt down ends first and then calls back with true, which skips
        // the IsActive test.
        tweenRotOnPress.onComplete = [this] { TiltBack(true); };
    } else {
        Tilt(0, TILT_BACK_TIME, Easing::InOutQuad);
    }
}

void ControlButtonWobble::Tilt(float degrees, float time, Easing easing) {
    rotOnPressFrom = GetRotation(ROT_LAYER_ONPRESS);
    pitchTo = degrees;
    // Drops a tilt back left waiting by an earlier release, which would otherwise undo the new
    // press.
    tweenRotOnPress.onComplete = nullptr;
    tweenRotOnPress.Play(Tween::Direction::FORWARD, time, std::move(easing));
}

void ControlButtonWobble::Shake(float force) {
    if (force == 0) {
        return;
    }
    // A force of 0.5 gives 10, which at a curve value of 1 is 15 degrees of pitch and 0.25 units
    // of shift.
    shakingForce = FORCE_GAIN * force;
    correctionRot = GetRotation(ROT_LAYER_SHAKE);
    correctionPos = Owner().AnchoredPosition();
    tweenShaking.Start();
}

void ControlButtonWobble::StepTilt(float progress) {
    SetRotation(ROT_LAYER_ONPRESS, Lerp(rotOnPressFrom, RIGHT_AXIS * pitchTo, progress));
}

void ControlButtonWobble::StepShake(float progress) {
    const Vec3 swing = signs * shakingForce * curveBomb.Evaluate(progress);
    SetRotation(ROT_LAYER_SHAKE, swing * DEGREES_PER_FORCE + correctionRot * (1 - progress));
    Owner().SetAnchoredPosition(Vec2(swing) * OFFSET_PER_FORCE + correctionPos * (1 - progress));
}

void ControlButtonWobble::StepBreath(float progress) {
    SetRotation(ROT_LAYER_BREATHE, RIGHT_AXIS * Lerp(-BREATH_PITCH, BREATH_PITCH, progress));
}

} // namespace game
