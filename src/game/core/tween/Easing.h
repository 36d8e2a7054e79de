#pragma once

#include <functional>

#include "engine/data/Data.h"
#include "engine/math/Curve.h"

namespace game {

// Maps a tween's progress, 0..1, to the fraction that it applies. Each curve below is a plain function
// that also converts to an Easing, as a designer's curve does. An empty Easing is linear.
class Easing {
public:
    struct Elastic {
        float dispersion = 1;
        float power = 2;
        float scale = 0.3f;
    };

    Easing() = default;
    Easing(float (*function)(float)) : function(function) {}
    Easing(engine::Curve curve);

    float Evaluate(float t) const { return function ? function(t) : t; }

    static float Linear(float t);
    static float InQuad(float t);
    static float OutQuad(float t);
    static float InOutQuad(float t);
    static float InCubic(float t);
    static float OutCubic(float t);
    static float InOutCubic(float t);
    static float InQuart(float t);
    static float OutQuart(float t);
    static float InOutQuart(float t);
    static float InQuint(float t);
    static float OutQuint(float t);
    static float InOutQuint(float t);
    static float Out6(float t);
    static float InSine(float t);
    static float OutSine(float t);
    static float InOutSine(float t);
    static float InExpo(float t);
    static float OutExpo(float t);
    static float InOutExpo(float t);
    static float InCirc(float t);
    static float OutCirc(float t);
    static float InOutCirc(float t);
    static float InBack(float t);
    static float OutBack(float t);
    static float InOutBack(float t);
    static float InElastic(float t);
    static float OutElastic(float t);
    static float InOutElastic(float t);
    static float InBounce(float t);
    static float OutBounce(float t);
    static float InOutBounce(float t);
    static float ChainsawPosY(float t);
    static float ChainsawPosZ(float t);

    // The overshooting curves with other than their usual parameters.
    static Easing InBackWith(float jump);
    static Easing OutBackWith(float jump);
    static Easing InOutBackWith(float jump);
    static Easing InElasticWith(Elastic shape);
    static Easing OutElasticWith(Elastic shape);
    static Easing InOutElasticWith(Elastic shape, bool wobble);

private:
    static Easing From(std::function<float(float)> function);

    std::function<float(float)> function;
};

// In content an Easing is written as a curve. It should end at 1, or at 0 on a tween that starts from 0.
void ReadValue(const engine::Data& data, Easing& easing);

} // namespace game
