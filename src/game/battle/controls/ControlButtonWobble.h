#pragma once

#include "game/core/tween/TweenLoop.h"

namespace game {

// The three motions of a control button on the spot: it tilts under the finger, shakes when the robot is
// hit, and breathes. Each is a layer of rotation, and the node takes their sum. All run in real time.
class ControlButtonWobble : public Component {
public:
    void Bind(Fields& fields) override;

    void Init();

    void StartBreathing();
    void Rest();

    void TiltDown();
    // A tilt down that is under way finishes first, unless `atOnce`.
    void TiltBack(bool atOnce);

    // What an unfinished shake left fades out during this one.
    void Shake(float force);

private:
    void Tilt(float degrees, float time, Easing easing);
    void StepTilt(float progress);
    void StepShake(float progress);
    void StepBreath(float progress);
    void Turn();

    Curve curveBomb;

    float pressPitch = 0;
    float pitchFrom = 0;
    float pitchTo = 0;
    TweenValue tweenRotOnPress{1, [this](float progress) { StepTilt(progress); }};

    Vec3 shakeRotation;
    float shakingForce = 0;
    Vec3 signs{1};
    Vec3 correctionRot;
    Vec2 correctionPos;
    TweenValue tweenShaking{0.75f, 1, [this](float progress) { StepShake(progress); }};

    float breathPitch = 0;
    TweenLoop tweenBreathe{2, 2, [this](float progress) { StepBreath(progress); }};
};

} // namespace game
