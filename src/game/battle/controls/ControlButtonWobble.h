#pragma once

#include <array>
#include <cstdint>

#include "game/core/tween/TweenLoop.h"

namespace game {

// The three motions of a control button on the spot: it tilts under the finger, shakes when the robot is
// hit, and breathes. Each is a layer of rotation, and the node takes their sum. All run in real time.
class ControlButtonWobble : public Component {
public:
    static constexpr uint8_t ROT_LAYER_ONPRESS = 0;
    static constexpr uint8_t ROT_LAYER_SHAKE = 1;
    static constexpr uint8_t ROT_LAYER_BREATHE = 2;

    void Bind(Fields& fields) override;

    void Init();

    // In degrees.
    void SetRotation(uint8_t layerID, Vec3 rotation);
    Vec3 GetRotation(uint8_t layerID) const { return displacementLayers.at(layerID); }
    void RestoreRotLayers();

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

    Curve curveBomb;
    std::array<Vec3, 3> displacementLayers{};

    Vec3 rotOnPressFrom;
    float pitchTo = 0;
    TweenValue tweenRotOnPress{1, [this](float progress) { StepTilt(progress); }};

    float shakingForce = 0;
    Vec3 signs{1};
    Vec3 correctionRot;
    Vec2 correctionPos;
    TweenValue tweenShaking{0.75f, 1, [this](float progress) { StepShake(progress); }};

    TweenLoop tweenBreathe{2, 2, [this](float progress) { StepBreath(progress); }};
};

} // namespace game
