/*
 * Computes the easing curves as plain functions of progress, without clamping their input. Many
 * families define only the easing-in form by formula: the out form is 1 - In(1 - t), and InThenOut
 * joins both halves. The back and elastic curves share helpers that take their parameters, so the
 * usual versions and the `With` versions follow the same formulas.
 */
#include "game/core/tween/Easing.h"

#include "game/Prelude.h"

namespace game {
namespace {

constexpr float USUAL_JUMP = 1.70158f;
constexpr float IN_OUT_JUMP_FACTOR = 1.525f;

// `easeIn` over the first half, and its mirror image over the second.
template <class Function>
float InThenOut(Function easeIn, float t) {
    // Each half is squeezed to half the time and half the height. With InQuad, 0.25 gives 0.25 / 2
    // = 0.125 and 0.75 gives 1 - 0.125 = 0.875; the halves meet at 0.5.
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

float BackIn(float t, float jump) {
    // Negative until t passes jump / (jump + 1), and 1 at t = 1 for any jump. The usual jump dips
    // to about -0.1, near t = 0.42; a jump of 0 is a plain cubic.
    return t * t * ((jump + 1) * t - jump);
}

float BackOut(float t, float jump) {
    return 1 - BackIn(1 - t, jump);
}

float BackInOut(float t, float jump) {
    // InThenOut halves the dip, so the jump is enlarged to make up for it: 1.70158 becomes about
    // 2.595, whose dip of 0.2 is halved back to 0.1.
    return InThenOut([jump](float half) { return BackIn(half, jump * IN_OUT_JUMP_FACTOR); }, t);
}

float ElasticKernel(float x, Easing::Elastic shape) {
    const float period = shape.dispersion * shape.scale;
    // A sine about 1 that dies away as x grows. The shift by a quarter period makes the sine -1 at
    // x = 0, so the result starts at 0. Dispersion and scale must not be 0, since the period
    // divides.
    return std::pow(shape.power, -10 * x) * std::sin((shape.dispersion * x - period / 4) * 2 * PI / period) +
           1;
}

float ElasticOut(float t, Easing::Elastic shape) {
    const float x = t / shape.dispersion;
    // The ends are returned exactly, because the kernel with the default shape is still about
    // 0.0005 above 1 at x = 1.
    return x == 0 || x == 1 ? x : ElasticKernel(x, shape);
}

// With `wobble` the raw swing is returned, which for the default shape goes from about 1 to 0
// halfway and back to 1. Without it the halves are rescaled to run from about 0 through 0.5 to 1.
float ElasticInOut(float t, Easing::Elastic shape, bool wobble) {
    if (t <= 0.5f) {
        const float swing = t == 0.5f ? 0 : ElasticKernel(1 - 2 * t, shape);
        return wobble ? swing : (1 - swing) / 2;
    }
    const float swing = ElasticOut(2 * t - 1, shape);
    return wobble ? swing : (swing + 1) / 2;
}

} // namespace

Easing::Easing(Curve curve) : function([curve = std::move(curve)](float t) { return curve.Evaluate(t); }) {}

// Needed for lambdas with captures, which do not convert to the function pointer that the public
// constructor takes.
Easing Easing::From(std::function<float(float)> function) {
    Easing easing;
    easing.function = std::move(function);
    return easing;
}

float Easing::Linear(float t) {
    return t;
}

float Easing::InQuad(float t) {
    return t * t;
}

float Easing::OutQuad(float t) {
    return -t * (t - 2);
}

float Easing::InOutQuad(float t) {
    return InThenOut(InQuad, t);
}

float Easing::InCubic(float t) {
    return t * t * t;
}

float Easing::OutCubic(float t) {
    return 1 - InCubic(1 - t);
}

float Easing::InOutCubic(float t) {
    return InThenOut(InCubic, t);
}

float Easing::InQuart(float t) {
    return t * t * t * t;
}

float Easing::OutQuart(float t) {
    return 1 - InQuart(1 - t);
}

float Easing::InOutQuart(float t) {
    return InThenOut(InQuart, t);
}

float Easing::InQuint(float t) {
    return t * t * t * t * t;
}

float Easing::OutQuint(float t) {
    return 1 - InQuint(1 - t);
}

float Easing::InOutQuint(float t) {
    return InThenOut(InQuint, t);
}

float Easing::Out6(float t) {
    // The sixth root rises very steeply: 0.01 already gives about 0.46. The float 1.0f matters, as
    // 1 / 6 in integers is 0.
    return std::pow(t, 1.0f / 6);
}

float Easing::InSine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Easing::OutSine(float t) {
    return std::sin(t * PI / 2);
}

float Easing::InOutSine(float t) {
    return -(std::cos(PI * t) - 1) / 2;
}

float Easing::InExpo(float t) {
    return std::exp2(10 * (t - 1)); // Starts a thousandth above 0, so its kin miss their ends too.
}

float Easing::OutExpo(float t) {
    return 1 - std::exp2(-10 * t);
}

float Easing::InOutExpo(float t) {
    return InThenOut(InExpo, t);
}

float Easing::InCirc(float t) {
    // A quarter circle, so t must stay within -1..1 or the root is of a negative number.
    return 1 - std::sqrt(1 - t * t);
}

float Easing::OutCirc(float t) {
    return 1 - InCirc(1 - t);
}

float Easing::InOutCirc(float t) {
    return InThenOut(InCirc, t);
}

float Easing::InBack(float t) {
    return BackIn(t, USUAL_JUMP);
}

float Easing::OutBack(float t) {
    return BackOut(t, USUAL_JUMP);
}

float Easing::InOutBack(float t) {
    return BackInOut(t, USUAL_JUMP);
}

float Easing::InElastic(float t) {
    return 1 - ElasticOut(1 - t, {});
}

float Easing::OutElastic(float t) {
    return ElasticOut(t, {});
}

float Easing::InOutElastic(float t) {
    return ElasticInOut(t, {}, true);
}

float Easing::InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

float Easing::OutBounce(float t) {
    // 7.5625 is 2.75 squared, which makes every arc reach 1 where it meets the next and at t = 1.
    // The later arcs bottom out at 0.75, 0.9375 and 0.984375, so each bounce is smaller.
    const auto arc = [t](float apex, float height) {
        const float x = t - apex / 2.75f;
        return 7.5625f * x * x + height;
    };
    if (t < 1 / 2.75f) {
        return arc(0, 0);
    }
    if (t < 2 / 2.75f) {
        return arc(1.5f, 0.75f);
    }
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float Easing::InOutBounce(float t) {
    return InThenOut(InBounce, t);
}

float Easing::ChainsawPosY(float t) {
    return t <= 0.5f ? 1 - OutCirc(2 * t) / 2 : -(OutCirc(2 * t - 1) + 1) / 2;
}

float Easing::ChainsawPosZ(float t) {
    return t <= 0.5f ? InCirc(2 * t) / 2 - 1 : -(InCirc(2 * t - 1) + 1) / 2;
}

Easing Easing::InBackWith(float jump) {
    return From([jump](float t) { return BackIn(t, jump); });
}

Easing Easing::OutBackWith(float jump) {
    return From([jump](float t) { return BackOut(t, jump); });
}

Easing Easing::InOutBackWith(float jump) {
    return From([jump](float t) { return BackInOut(t, jump); });
}

Easing Easing::InElasticWith(Elastic shape) {
    return From([shape](float t) { return 1 - ElasticOut(1 - t, shape); });
}

Easing Easing::OutElasticWith(Elastic shape) {
    return From([shape](float t) { return ElasticOut(t, shape); });
}

Easing Easing::InOutElasticWith(Elastic shape, bool wobble) {
    return From([shape, wobble](float t) { return ElasticInOut(t, shape, wobble); });
}

void ReadValue(const Data& data, Easing& easing) {
    // The curve turns into an Easing through the converting constructor.
    easing = Fields::Read<Curve>(data);
}

} // namespace game
