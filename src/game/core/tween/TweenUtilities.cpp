// The static helpers of Tween.

#include "game/core/tween/Tween.h"

namespace game {

// With a range of 10 to 20, a value of 25 gives 1 when clamped and 1.5 when not. The bounds must
// differ, since their distance is the divisor.
float Tween::GetValuePercent(float min, float max, float value, bool clamp) {
    if (clamp) {
        value = value < min ? min : std::min(value, max);
    }
    return (value - min) / (max - min);
}

bool Tween::RandomBoolean() {
    return Random::Range(0, 2) == 0;
}

float Tween::RandomRange(float a, float b) {
    // The bounds may come in either order.
    return a == b ? a : Random::Range(std::min(a, b), std::max(a, b));
}

Vec3 Tween::RandomVector3(Vec3 a, Vec3 b) {
    // Braces, so that the draws are made in order.
    return Vec3{RandomRange(a.x, b.x), RandomRange(a.y, b.y), RandomRange(a.z, b.z)};
}

Vec3 Tween::RandomVector3(float reach) {
    return RandomVector3(Vec3(-reach), Vec3(reach));
}

// The signs are tossed after the draw, so 2 to 3 on an axis yields -3 to -2 or 2 to 3, and nothing
// near zero.
Vec3 Tween::RandomInversedVector3(Vec3 a, Vec3 b) {
    return RandomizeVector3(RandomVector3(a, b));
}

Vec3 Tween::RandomizeVector3(Vec3 vector) {
    for (int axis = 0; axis < 3; ++axis) {
        vector[axis] *= RandomBoolean() ? 1 : -1;
    }
    return vector;
}

Color Tween::RandomColor(Color a, Color b) {
    // Alpha is drawn like the other channels; give both colours the same alpha to keep it fixed.
    return {RandomRange(a.r, b.r), RandomRange(a.g, b.g), RandomRange(a.b, b.b), RandomRange(a.a, b.a)};
}

Vec3 Tween::GetRotation(const Node& node, Space space) {
    return SignedAngles(space == Space::LOCAL ? node.LocalAngles() : node.Angles());
}

std::string Tween::IntToOrdinal(int number) {
    return fmt::format("第{}", number);
}

std::string Tween::MonthToStr(int month) {
    static constexpr std::array NAMES{"Jan.", "Feb.", "Mar.", "Apr.", "May",  "Jun.",
                                      "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
    // Months count from 1, the array from 0.
    return month >= 1 && month <= 12 ? NAMES[month - 1] : "";
}

bool Tween::AllowLimitedAction(float& lastTimePlayed, float minDelay) {
    const auto now = static_cast<float>(Time::Real());
    if (now < lastTimePlayed + minDelay) {
        // A refused call leaves the mark alone, so steady calling cannot put off the next
        // permitted action.
        return false;
    }
    lastTimePlayed = now;
    return true;
}

} // namespace game
